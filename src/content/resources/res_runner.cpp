/*
 * Keeps one list of running routines and steps it once a frame, beside small helpers for worker
 * results and tween timers. Start enters a routine in the list; Stop, a step that returns false,
 * or destruction takes it out. The list has no lock, so routines belong to one thread.
 */
#include "content/resources/res_runner.h"

#include <algorithm>
#include <vector>

#include "engine/system/worker.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
std::vector<ResRoutine*>& Routines() {
    static std::vector<ResRoutine*> routines;
    return routines;
}
} // namespace

// The list holds raw pointers, so a dying routine must leave it.
ResRoutine::~ResRoutine() {
    Stop();
}

void ResRoutine::Start(engine::Callback<bool()> step) {
    Stop();
    step_ = std::move(step);
    running_ = true;
    Routines().push_back(this);
    // The first step runs at once, as a routine's would.
    auto first = step_;
    // Runs a copy, because the step may call Stop, which clears step_ during the call.
    if (!first()) Stop();
}

void ResRoutine::Stop() {
    if (!running_) return;
    running_ = false;
    step_ = nullptr;
    std::erase(Routines(), this);
}

void ResRoutine::StepAll() {
    // Steps may start or stop routines, which changes the list, so the loop walks a copy.
    auto snapshot = Routines();
    for (ResRoutine* routine : snapshot) {
        auto& live = Routines();
        // An earlier step may have destroyed this routine; its address is looked up before
        // anything is read through it.
        if (std::find(live.begin(), live.end(), routine) == live.end()) continue;
        auto step = routine->step_;
        // A routine whose owner died ends with it.
        if (!step || !step()) {
            // The step itself may have destroyed the routine, hence the second lookup.
            if (std::find(Routines().begin(), Routines().end(), routine) != Routines().end()) routine->Stop();
        }
    }
}

void ResRoutine::StopAll() {
    auto snapshot = Routines();
    for (ResRoutine* routine : snapshot) routine->Stop();
}

bool TakeFromWorker(engine::Worker& worker, const std::atomic<bool>& done, bool& looked) {
    const bool paced = engine::Worker::FramesPaced();
    // Unpaced, the first look declines even finished work and the second one takes it, so the
    // frame does not depend on the worker's speed.
    if (!paced && !looked) {
        looked = true;
        return false;
    }
    if (!done.load(std::memory_order_acquire)) {
        if (paced) return false;
        worker.Wait();
    }
    return true;
}

KivTween* RestartTimer(KivTween*& timer) {
    timer = KivTween::Reset(timer, nullptr);
    return timer;
}

void StopTimer(KivTween*& timer) {
    if (!timer) return;
    timer->Kill();
    timer = nullptr;
}

void ResRunner::Tick(float) {
    ResRoutine::StepAll();
}

} // namespace peaks
