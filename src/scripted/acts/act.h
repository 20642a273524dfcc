#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "scripted/acts/act_type.h"

namespace peaks {

class Access;
struct ActJson;

// One step of a script. It is started with a completion callback, does its work at once or over
// time, and then completes: the callback runs once, unless the act was stopped or cancelled
// first. Every act may complete inside its own Start(), so callers must expect the callback
// before Start() returns, and an act must touch nothing of its own after completing.
//
// Cancelling is the skip of a scene: a playing act stops without completing, and a step the
// scene had not reached yet applies its lasting effect (a timestamp, an upgrade stage, a reward,
// a tutorial marked shown) without showing anything. Started tells a kind whether its effect
// was applied already; only a start sets it and only Reset() clears it.
//
// Acts are built from their records by ActsFactory and shared by whoever holds the script.
class Act : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    Act();
    ~Act() override;

    ActType Type() const { return type_; }
    bool Playing() const { return playing_; }
    bool Started() const { return started_; }

    virtual void Init(ActType type, const ActJson& json);
    // The act's condition now; asked by a composite when it reaches the act, never by Start().
    virtual bool Enabled();
    virtual void Start();
    virtual void Cancel();
    virtual void Stop();
    virtual void MultiplyTimeScale(float k);
    virtual void SetStarted(bool value);

    // Replaces the completion callback and starts.
    void Start(Action callback);
    // Makes a finished act (for a composite, its whole tree) ready to apply its effects again.
    void Reset() { SetStarted(false); }
    // Stops and then runs the callback of this run, if it still has one; so a second Complete()
    // of one run only stops again.
    void Complete();
    float ScaleTime(float time) const { return TimeScale * time; }

    // Absent: always enabled.
    std::unique_ptr<peaks::Access> Access;
    // Slowness factor: timed kinds multiply durations by it and divide animation speeds by it.
    float TimeScale = 0;
    // Weight when a random composite picks among its children.
    int32_t Mass = 0;
    Action OnCompleteCallback;

    // Smallest time scale a multiplication leaves, so that nothing runs in no time at all.
    static constexpr float MinTimeScale = 0.01f;

protected:
    // What the base Start() does and every kind's start begins with.
    void SetPlayingAndStarted() {
        playing_ = true;
        started_ = true;
    }
    // What the base Stop() does and every kind's stop ends with.
    void ClearPlaying() {
        playing_ = false;
        OnCompleteCallback = nullptr;
    }
    void OnDestroy() override;
    // For a cancel before the start: true once per reset, when the step's lasting effect is
    // still to be applied. A scene can reach the same step twice when it is skipped (a call act
    // cancels the script it runs, and the dictionary cancels that script too); the effect must
    // not be applied twice.
    bool TakeLastingEffect() {
        if (started_ || effect_applied_) return false;
        effect_applied_ = true;
        return true;
    }

private:
    ActType type_ = ActType::None;
    bool playing_ = false;
    bool started_ = false;
    bool effect_applied_ = false;
};

using ActPtr = std::shared_ptr<Act>;

} // namespace peaks
