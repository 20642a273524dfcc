#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class KivTween;
class LocCharacter;

// UNBUILT: the act engine's ActJson, ActsFactory.Create and the character act kinds that the
// wanderers' children run. Until the scripted flow is in, CharacterAct plays only these kinds
// against the map location's characters and areas: Queue (children in turn), MoveCharacterToArea
// (walk to a random point of the area named by Value), PlayCharacterAnim (the animation named by
// Value for Duration seconds) and Wait (Duration seconds). Any other kind completes at once.
namespace unbuilt::worldmap {

struct CharacterActJson {
    std::string Type;
    std::string Id;
    std::string Value;
    float Duration = 0;
    std::vector<CharacterActJson> Children;
};
BOOST_DESCRIBE_STRUCT(CharacterActJson, (), (Type, Id, Value, Duration, Children))

class CharacterAct : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    CharacterAct(const CharacterActJson& json, LocCharacter& owner);
    ~CharacterAct() override;

    bool Enabled() const { return !json_.Type.empty(); }
    // Calls on_complete once, maybe before returning.
    void Start(Action on_complete);
    // Ends without the completion.
    void Stop();
    bool Playing() const { return playing_; }

private:
    void Complete();
    void StartNextChild();
    void OnMoveComplete();

    CharacterActJson json_;
    LocCharacter& owner_;
    Action on_complete_;
    bool playing_ = false;
    bool listening_ = false;
    std::vector<std::unique_ptr<CharacterAct>> children_;
    size_t next_child_ = 0;
    KivTween* tween_ = nullptr;
};

} // namespace unbuilt::worldmap
} // namespace peaks
