#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class AnimSwf;

enum class RaccoonAnimSetType { Unknown = 0, Happy = 1, Sad = 2 };
enum class RaccoonAnimType { Unknown = 0, Appear = 1, Idle = 2, Disappear = 3 };

// The three clips of one mood of the mascot.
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

// The raccoon that cheers or mopes in the level and reward popups. A popup makes one with a
// mood, binds it to the "RaccoonAnim" object of its template and plays it in, loops it idle and
// plays it out. All of the raccoon's clips live in one file, so preloading the idle clip brings
// the appear and disappear clips along.
class RaccoonAnim : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    using Action = Done;

    explicit RaccoonAnim(RaccoonAnimSetType set_type);
    ~RaccoonAnim() override;

    static const std::map<RaccoonAnimSetType, RaccoonAnimSet>& AnimSets();
    // The clip id of a mood and a kind; a kind outside Appear, Idle and Disappear is an error,
    // and so is a mood without clips.
    static std::string SelectAnim(RaccoonAnimSetType set, RaccoonAnimType anim_type);

    void SetGameObject(engine::Node* object);
    std::vector<std::string> GetIdsToLoad() const;
    void PlayAnim(RaccoonAnimType type, Done on_complete);
    void PlayAnimLoop(RaccoonAnimType type);
    void StopAnim();
    void SetSortingOrder(int order);

    // The mood, fixed for the mascot's life.
    const RaccoonAnimSetType AnimSetType;

    // Null until bound.
    AnimSwf* Anim() const { return anim_.get(); }
    // The clip now playing; empty when stopped.
    const std::string& CurrentClip() const { return current_; }

private:
    bool SetClip(RaccoonAnimType type);

    std::unique_ptr<AnimSwf> anim_;
    std::string current_;
};

} // namespace peaks
