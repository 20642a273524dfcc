#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace peaks {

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

// The component that drives the manager's frames: Res::Init puts one on the runner's node.
// Tests call Tick themselves.
class ResRunner : public engine::Component {
public:
    static void Tick(float dt);

protected:
    void Update(float dt) override { Tick(dt); }
};

} // namespace peaks
