#pragma once

#include "engine/base/object.h"
#include "engine/base/routine.h"

namespace peaks::tutorials {

// Waits, inside a routine, for another routine to end:
//   RoutineEnd shown(Routines::Start(owner, presenter->Show()));
//   co_await shown.Wait();
class RoutineEnd : public engine::Object {
public:
    explicit RoutineEnd(engine::RoutineHandle handle) : handle_(handle) {}
    bool Ended() const { return !handle_.Running(); }
    engine::Until Wait() { return engine::Until({this, &RoutineEnd::Ended}); }

private:
    engine::RoutineHandle handle_;
};

} // namespace peaks::tutorials
