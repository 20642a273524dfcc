#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_events.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_track.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

// Code that runs when an animator enters or leaves a state: idle variants that pick the next
// idle, hooks that re-arm boolean parameters once a one-shot state is over.
class AnimatorStateHook {
public:
    virtual ~AnimatorStateHook() = default;
    virtual void OnStateEnter(Animator& animator) {}
    virtual void OnStateExit(Animator& animator) {}
};

// Plays a controller's states on its node: each state plays a clip over the node tree, and
// transitions move between states when their conditions on the parameters hold and, where asked,
// once the state has played long enough. Triggers stay set until a transition uses them. At most
// one transition is taken per frame, so a cycle of always-true transitions cannot hang a frame.
// Enabling the animator again starts it over from the default state with default parameters,
// unless it keeps its state while disabled.
class Animator : public Component {
public:
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& Controller() const { return controller_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Goes to a state at once, from the given share of its clip. An unknown name is logged and
    // changes nothing.
    void Play(std::string_view state, float normalized_time = 0);
    // The state playing now; empty without a controller.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // How far the current state has played, in lengths of its clip (unwrapped for loops).
    float NormalizedTime() const { return Track().NormalizedTime(); }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool KeepStateOnDisable() const { return keep_state_; }
    void SetKeepStateOnDisable(bool keep) { keep_state_ = keep; }

    // Hooks are owned by the animator and called for the named state.
    void AddStateHook(std::string_view state, std::unique_ptr<AnimatorStateHook> hook);
    AnimationEvents& Events() { return events_; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    struct Hook {
        int state;
        std::unique_ptr<AnimatorStateHook> hook;
    };
    void Restart();
    const ClipTrack& Track() const { return state_ >= 0 ? tracks_[state_] : idle_track_; }
    void Enter(int state, float normalized_time);
    void CallHooks(int state, bool enter);
    bool Holds(const AnimatorTransition& t) const;
    int* Parameter(std::string_view name, AnimatorParameterKind kind);
    const int* Parameter(std::string_view name, AnimatorParameterKind kind) const;

    AnimatorControllerPtr controller_;
    std::vector<int> values_;
    std::vector<Hook> hooks_;
    // One track per state, bound on first entry, so going back to a state binds nothing again.
    std::vector<ClipTrack> tracks_;
    std::vector<bool> bound_;
    ClipTrack idle_track_; // what NormalizedTime reads before any state
    AnimationEvents events_;
    int state_ = -1;
    float speed_ = 1;
    bool keep_state_ = false;
    bool started_ = false;
};

} // namespace engine
