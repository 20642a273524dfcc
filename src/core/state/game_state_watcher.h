#pragma once

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class KivTween;
enum class PrestartBoosterId : int32_t;

// Turns the change events of the stateful managers into one local save: the first change arms a
// zero-delay timer and the timer's end, in the tweens' next update, calls the saver back. Any
// number of changes before then give a single save. The saver starts and stops it.
class GameStateWatcher : public engine::Object {
public:
    ~GameStateWatcher() override;

    void Start(engine::Callback<void()> on_change_something);
    // Drops a pending save.
    void Stop();
    // Saves once at the next Start, change or not.
    void MarkToSave() { marked_to_save_ = true; }
    void SetListening(bool value);
    void OnChangeSomething();
    void OnPrestartBoosterChange(PrestartBoosterId id);

    bool Listening() const { return listening_; }
    bool MarkedToSave() const { return marked_to_save_; }
    bool Pending() const { return timer_ != nullptr; }

private:
    void CallCallback();
    void StopTimer();

    KivTween* timer_ = nullptr;
    bool marked_to_save_ = false;
    bool listening_ = false;
    engine::Callback<void()> callback_;
};

} // namespace peaks
