#include "engine/base/routine.h"

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/system/frame_time.h"

namespace engine {

namespace {

// Frame times are sums of float steps, so a wait of exactly n frames may land a hair short.
constexpr double kTimeTolerance = 1e-6;

struct Entry {
    uint64_t id = 0;
    Ref<Object> owner;
    Routine::Handle handle;
    bool running_step = false; // inside its own resume
    bool stopped = false;      // asked to stop while running a step
};

struct State {
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t next_id = 1;
    std::function<void(std::exception_ptr)> on_exception;
};

State& Get() {
    static State state;
    return state;
}

void ReportException(std::exception_ptr error) {
    auto& handler = Get().on_exception;
    if (handler) {
        handler(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Error("routine failed: {}", e.what());
    } catch (...) {
        log::Error("routine failed with an unknown exception");
    }
}

bool Ready(const Routine::Wait& wait) {
    using Kind = Routine::Wait::Kind;
    switch (wait.kind) {
        case Kind::Frame: return FrameTime::FrameCount() != wait.frame;
        case Kind::Seconds: return FrameTime::Since() + kTimeTolerance >= wait.until_time;
        case Kind::Until: return wait.test();
        case Kind::While: return !wait.test();
        case Kind::Signal: return *wait.flag;
    }
    return true;
}

// Runs one step. Returns whether the routine is over (finished, failed, stopped or orphaned).
bool Step(Entry& entry) {
    entry.running_step = true;
    entry.handle.resume();
    entry.running_step = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        auto error = std::exchange(promise.error, nullptr);
        ReportException(error);
        return true;
    }
    return entry.handle.done() || entry.stopped || !entry.owner;
}

Entry* FindEntry(uint64_t id) {
    for (auto& entry : Get().entries) {
        if (entry->id == id) return entry.get();
    }
    return nullptr;
}

// Takes an entry out of the list and frees its coroutine frame. The frame's locals are
// destroyed here, so nothing else may be touched after this for that entry. A routine that is
// running its step right now (it stopped itself, or cleared everything) is only marked, and
// freed once the step returns.
void Remove(Entry* target) {
    if (target->running_step) {
        target->stopped = true;
        return;
    }
    auto& entries = Get().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].get() != target) continue;
        std::unique_ptr<Entry> owned = std::move(entries[i]);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        owned->handle.destroy();
        return;
    }
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was made but never started still owns its frame.
    if (handle_) handle_.destroy();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    handle.promise().wait = Routine::Wait{.kind = Routine::Wait::Kind::Frame, .frame = FrameTime::FrameCount()};
}

void Seconds::await_suspend(Routine::Handle handle) const {
    handle.promise().wait =
        Routine::Wait{.kind = Routine::Wait::Kind::Seconds, .until_time = FrameTime::Since() + seconds};
}

void Until::await_suspend(Routine::Handle handle) {
    handle.promise().wait = Routine::Wait{.kind = Routine::Wait::Kind::Until, .test = std::move(test)};
}

void While::await_suspend(Routine::Handle handle) {
    handle.promise().wait = Routine::Wait{.kind = Routine::Wait::Kind::While, .test = std::move(test)};
}

RoutineHandle Routines::Start(Object* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner || !owner->Alive()) {
        handle.destroy();
        return {};
    }
    auto& state = Get();
    auto entry = std::make_unique<Entry>();
    entry->id = state.next_id++;
    entry->owner = Ref<Object>(owner);
    entry->handle = handle;
    Entry* raw = entry.get();
    uint64_t id = raw->id;
    state.entries.push_back(std::move(entry));
    if (Step(*raw)) {
        Remove(raw);
        return RoutineHandle(id);
    }
    return RoutineHandle(id);
}

void Routines::StopAll(const Object* owner) {
    auto& entries = Get().entries;
    std::vector<uint64_t> ids;
    for (auto& entry : entries) {
        if (entry->owner.Identity() == owner) ids.push_back(entry->id);
    }
    for (uint64_t id : ids) RoutineHandle(id).Stop();
}

void Routines::Update() {
    auto& entries = Get().entries;
    // Walk by id over a snapshot: steps may start, stop or end other routines.
    std::vector<uint64_t> ids;
    ids.reserve(entries.size());
    for (auto& entry : entries) ids.push_back(entry->id);
    for (uint64_t id : ids) {
        Entry* entry = FindEntry(id);
        if (!entry) continue;
        if (!entry->owner || entry->stopped) {
            Remove(entry);
            continue;
        }
        if (!Ready(entry->handle.promise().wait)) continue;
        if (Step(*entry)) Remove(entry);
    }
}

void Routines::DropOrphans() {
    auto& entries = Get().entries;
    for (size_t i = entries.size(); i-- > 0;) {
        if (i >= entries.size()) continue;
        Entry* entry = entries[i].get();
        if ((!entry->owner || entry->stopped) && !entry->running_step) Remove(entry);
    }
}

void Routines::Clear() {
    std::vector<Entry*> all;
    for (auto& entry : Get().entries) all.push_back(entry.get());
    for (Entry* entry : all) Remove(entry);
}

size_t Routines::Count() {
    return Get().entries.size();
}

void Routines::SetOnException(std::function<void(std::exception_ptr)> handler) {
    Get().on_exception = std::move(handler);
}

void RoutineHandle::Stop() const {
    if (Entry* entry = FindEntry(id_)) Remove(entry);
}

bool RoutineHandle::Running() const {
    Entry* entry = FindEntry(id_);
    return entry && !entry->stopped && entry->owner;
}

} // namespace engine
