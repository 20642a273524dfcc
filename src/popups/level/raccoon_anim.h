#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

enum class RaccoonAnimSetType { Unknown = 0, Happy = 1, Sad = 2 };
enum class RaccoonAnimType { Unknown = 0, Appear = 1, Idle = 2, Disappear = 3 };

struct RaccoonAnimSet {
    static constexpr const char* HappyAnimAppear = "raccoon_happy_appear";
    static constexpr const char* HappyAnimIdle = "raccoon_happy_idle";
    static constexpr const char* HappyAnimDisappear = "raccoon_happy_disappear";
    static constexpr const char* SadAnimAppear = "raccoon_sad_appear";
    static constexpr const char* SadAnimIdle = "raccoon_sad_idle";
    static constexpr const char* SadAnimDisappear = "raccoon_sad_disappear";
    std::string AppearAnim;
    std::string IdleAnim;
    std::string DisappearAnim;
};

// UNBUILT: the mascot inside popups; plays nothing yet, and a clip's completion comes at once.
class RaccoonAnim : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    explicit RaccoonAnim(RaccoonAnimSetType type) : AnimSetType(type) {}
    void SetGameObject(engine::Node* object);
    std::vector<std::string> GetIdsToLoad() const;
    void PlayAnim(RaccoonAnimType type, Action on_complete);
    void PlayAnimLoop(RaccoonAnimType type);
    void StopAnim();
    void SetSortingOrder(int order);
    const RaccoonAnimSetType AnimSetType;
};

} // namespace peaks
