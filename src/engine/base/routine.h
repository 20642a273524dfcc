#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {

// Short scripted waits written as straight code: a routine is a C++20 coroutine returning
// Routine, started on an owner with Routines::Start. Its first step runs inside Start; after
// that the frame loop resumes it once a frame, after the tweens, whenever what it awaits is
// ready. It ends with its owner: once the owner is dead the routine is never resumed again and
// its frame is freed. Write routines as member or free functions, never as capturing lambdas
// (a lambda's captures die with the lambda object, long before the routine ends).
//
//   Routine Chest::Open() {
//       co_await Seconds(0.5f);
//       co_await Until({this, &Chest::LidIsUp});
//       Completion<> shown;
//       popup_->Show(shown.Callback());
//       co_await shown;
//   }
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for; the scheduler tests it each frame.
    struct Wait {
        enum class Kind : uint8_t { Frame, Seconds, Until, While, Signal };
        Kind kind = Kind::Frame;
        long long frame = 0;        // Frame: the frame on which it suspended
        double until_time = 0;      // Seconds: game time to reach
        Callback<bool()> test;      // Until / While
        const bool* flag = nullptr; // Signal: set by a completion
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // The first step waits for Start, which runs it at once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_ = nullptr;
};

// A started routine, for stopping it early. Copies refer to the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    // Stops the routine; its frame is freed now, or right after its current step when it stops
    // itself. Stopping a finished routine does nothing.
    void Stop() const;
    bool Running() const;
    uint64_t Id() const { return id_; }

private:
    uint64_t id_ = 0;
};

class Routines {
public:
    // Runs the routine's first step now and keeps it for later steps while the owner lives.
    static RoutineHandle Start(Object* owner, Routine routine);
    // Stops every routine of an owner (a host component that is being disabled).
    static void StopAll(const Object* owner);
    // Resumes every routine whose wait is over; routines started during the pass wait for the
    // next one. Called by the frame loop after the game's update.
    static void Update();
    // Frees the routines of owners that died during the frame. The frame loop calls it just
    // before the graveyard is flushed, so a routine's locals are destroyed while its owner's
    // memory is still there.
    static void DropOrphans();
    // Frees every routine (shutdown, tests).
    static void Clear();
    static size_t Count();
    // Where exceptions escaping a routine go; by default they are logged. The routine ends.
    static void SetOnException(std::function<void(std::exception_ptr)> handler);
};

// --- Awaitables -------------------------------------------------------------------------------

namespace detail {
struct RoutineAwait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes on the next frame.
struct NextFrame : detail::RoutineAwait {
    void await_suspend(Routine::Handle handle) const;
};

// Resumes once this many seconds of game time (scaled by the time scale) have passed.
struct Seconds : detail::RoutineAwait {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
    void await_suspend(Routine::Handle handle) const;
};

// Resumes on the first frame on which the test holds (tested from the next frame on). A test
// whose owner died counts as false, so the routine then waits until its own owner ends it.
struct Until {
    explicit Until(Callback<bool()> test) : test(std::move(test)) {}
    Callback<bool()> test;
    bool await_ready() const { return static_cast<bool>(test) && test(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Stays paused while the test holds; a test whose owner died ends the wait.
struct While {
    explicit While(Callback<bool()> test) : test(std::move(test)) {}
    Callback<bool()> test;
    bool await_ready() const { return !test(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Turns a callback-style completion into something to await. Hand Callback() to an operation
// that reports once; awaiting resumes on the frame after the report (at once when it came
// already), with the reported values. The callback is bound to this object, so a report that
// comes after the routine ended (and this local died with it) goes nowhere.
template <class... A>
class Completion : public Object {
public:
    engine::Callback<void(A...)> Callback() { return {this, &Completion::Set}; }
    bool Done() const { return done_; }

    bool await_ready() const noexcept { return done_; }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = Routine::Wait{.kind = Routine::Wait::Kind::Signal, .flag = &done_};
    }
    auto await_resume() {
        if constexpr (sizeof...(A) == 0) {
            return;
        } else if constexpr (sizeof...(A) == 1) {
            return std::move(std::get<0>(*values_));
        } else {
            return std::move(*values_);
        }
    }

private:
    void Set(A... args) {
        if (done_) return; // only the first report counts
        values_.emplace(std::move(args)...);
        done_ = true;
    }
    std::optional<std::tuple<std::decay_t<A>...>> values_;
    bool done_ = false;
};

} // namespace engine
