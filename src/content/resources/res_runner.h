#pragma once

#include <atomic>
#include <cstdint>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Worker;
} // namespace engine

namespace peaks {

class KivTween;

// Work a file left to a worker, looked for once a frame: whether its result is to be taken in
// this frame. Unpaced frames take it in the frame after it began, however long it takes (waiting
// for the worker then); paced ones as soon as it is done. `looked` is the work's own flag.
bool TakeFromWorker(engine::Worker& worker, const std::atomic<bool>& done, bool& looked);

// The manager's timers are tweens of the default group, one per field: RestartTimer hands back
// the field's tween, reset (made on first use), and StopTimer kills it and clears the field.
// Their callbacks are tied to their owners, so a timer never calls into a dead file or loader.
KivTween* RestartTimer(KivTween*& timer);
void StopTimer(KivTween*& timer);

// A per-frame routine of the resources manager: a step that runs at once when started and then
// once a frame until it returns false or is stopped. Files wait for their dependencies this way
// and the preloader paces its downloads.
class ResRoutine {
public:
    ResRoutine() = default;
    ~ResRoutine();
    ResRoutine(const ResRoutine&) = delete;
    ResRoutine& operator=(const ResRoutine&) = delete;

    void Start(engine::Callback<bool()> step);
    void Stop();
    bool Running() const { return running_; }

    static void StepAll();
    static void StopAll();

private:
    engine::Callback<bool()> step_;
    bool running_ = false;
};

// The component that drives the manager's frames: Res::Init puts one on the runner's node. The
// timers run with the game's tweens; the routines step here, once a frame. Tests call Tick.
class ResRunner : public engine::Component {
public:
    // One frame of the manager's routines; `dt` is the frame's time, which they do not need.
    static void Tick(float dt);

protected:
    void Update(float dt) override { Tick(dt); }
};

} // namespace peaks
