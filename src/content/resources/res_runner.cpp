#include "content/resources/res_runner.h"

#include <algorithm>
#include <vector>

#include "content/resources/res_seams.h"

namespace peaks {

namespace {
std::vector<ResRoutine*>& Routines() {
    static std::vector<ResRoutine*> routines;
    return routines;
}
} // namespace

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
    if (!first()) Stop();
}

void ResRoutine::Stop() {
    if (!running_) return;
    running_ = false;
    step_ = nullptr;
    std::erase(Routines(), this);
}

void ResRoutine::StepAll() {
    auto snapshot = Routines();
    for (ResRoutine* routine : snapshot) {
        auto& live = Routines();
        if (std::find(live.begin(), live.end(), routine) == live.end()) continue;
        auto step = routine->step_;
        // A routine whose owner died ends with it.
        if (!step || !step()) {
            if (std::find(Routines().begin(), Routines().end(), routine) != Routines().end()) routine->Stop();
        }
    }
}

void ResRoutine::StopAll() {
    auto snapshot = Routines();
    for (ResRoutine* routine : snapshot) routine->Stop();
}

void ResRunner::Tick(float dt) {
    ResTimer::UpdateAll(dt);
    ResRoutine::StepAll();
}

} // namespace peaks
