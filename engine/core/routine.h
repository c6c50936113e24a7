// Routine: work that spreads over several frames, written as a C++20 coroutine and started with
// Component::StartCoroutine. Inside, `co_await` one of the waits below, or another Routine (which
// then runs to its end first). A routine stops when its component is destroyed or its object
// deactivated, or on StopCoroutine / StopAllCoroutines.
//
// Write routines as member functions or as lambdas without captures taking their inputs by value:
// a capturing lambda's captures die with the lambda object, before the routine resumes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

struct RoutineWait {
    enum class Kind { NEXT_FRAME, SECONDS, REALTIME_SECONDS, FRAMES, END_OF_FRAME, FIXED_UPDATE, UNTIL, CHILD };
    Kind kind = Kind::NEXT_FRAME;
    double until = 0;                 // game or real time to reach
    int64_t frame = 0;                // frame after which to resume
    std::function<bool()> condition;  // UNTIL
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr failure;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, nullptr); }

    // Awaiting a routine runs it as a child; the parent resumes once the child has ended.
    bool await_ready() const noexcept { return !handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = nullptr;
    }
    Handle handle;
};

namespace routine_waits {
int64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
}  // namespace routine_waits

template <RoutineWait::Kind K>
struct BasicWait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Scaled seconds: stands still at time scale 0.
struct WaitForSeconds : BasicWait<RoutineWait::Kind::SECONDS> {
    explicit WaitForSeconds(double seconds) {
        wait = {
            RoutineWait::Kind::SECONDS, routine_waits::CurrentGameTime() + seconds, routine_waits::CurrentFrame(), {}};
    }
};
struct WaitForSecondsRealtime : BasicWait<RoutineWait::Kind::REALTIME_SECONDS> {
    explicit WaitForSecondsRealtime(double seconds) {
        wait = {RoutineWait::Kind::REALTIME_SECONDS,
                routine_waits::CurrentRealTime() + seconds,
                routine_waits::CurrentFrame(),
                {}};
    }
};
// Resumes `count` frames later (1 = the next frame).
struct WaitFrames : BasicWait<RoutineWait::Kind::FRAMES> {
    explicit WaitFrames(int64_t count) {
        wait = {RoutineWait::Kind::FRAMES, 0, routine_waits::CurrentFrame() + count - 1, {}};
    }
};
struct NextFrame : BasicWait<RoutineWait::Kind::NEXT_FRAME> {
    NextFrame() { wait = {RoutineWait::Kind::NEXT_FRAME, 0, routine_waits::CurrentFrame(), {}}; }
};
// Resumes after this frame's late updates, before destruction and rendering.
struct WaitForEndOfFrame : BasicWait<RoutineWait::Kind::END_OF_FRAME> {
    WaitForEndOfFrame() { wait = {RoutineWait::Kind::END_OF_FRAME, 0, routine_waits::CurrentFrame(), {}}; }
};
// Resumes after the next fixed step's FixedUpdate calls.
struct WaitForFixedUpdate : BasicWait<RoutineWait::Kind::FIXED_UPDATE> {
    WaitForFixedUpdate() { wait = {RoutineWait::Kind::FIXED_UPDATE, 0, routine_waits::CurrentFrame(), {}}; }
};
// Checked once per frame, from the next frame on.
struct WaitUntil : BasicWait<RoutineWait::Kind::UNTIL> {
    explicit WaitUntil(std::function<bool()> condition) {
        wait = {RoutineWait::Kind::UNTIL, 0, routine_waits::CurrentFrame(), std::move(condition)};
    }
};
