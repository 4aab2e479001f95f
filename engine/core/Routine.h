// Step-wise routines on C++20 coroutines, owned by a component and resumed by the frame loop.
//
//   Routine Blink(Light* l) {               // a routine is any function returning Routine
//       co_await Seconds(0.5f);             // game time (scaled)
//       co_await NextFrame();
//       co_await EndOfFrame();              // after drawing, before UI events
//       co_await Frames(3);
//       co_await RealSeconds(1.f);          // unscaled time
//       auto isReady = [&] { return ready; };
//       co_await Until(isReady);            // a named predicate, see the rules
//       co_await OtherRoutine();            // runs the other routine to its end first
//   }
//   component->StartRoutine(Blink(light));  // the first step runs at once
//
// Rules:
// - A routine ends when its owner is destroyed, its owner's object is deactivated or returned to its
//   pool, or StopRoutine/StopAllRoutines is called; its frame is destroyed and no step of it runs again.
// - Pass parameters by value or as pointers the owner outlives; do not capture locals by reference in a
//   coroutine lambda.
// - An exception escaping a step is logged as an error and ends that routine.
// - Build a predicate outside the co_await expression: GCC 12 can destroy a lambda made inside the
//   operand of co_await twice, which corrupts the heap when the lambda captures anything that owns memory.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class RoutineWait { None, NextFrame, EndOfFrame, Frames, Seconds, RealSeconds, Until, Child };

class Routine {
  public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        int readyFrame = 0;     // NextFrame, Frames, EndOfFrame: first frame in which to resume
        float readyTime = 0.f;  // Seconds (game time), RealSeconds (unscaled time)
        std::function<bool()> predicate;
        std::string error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            _destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { _destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

  private:
    void _destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What StartRoutine returns: lets the owner stop one routine, or ask whether it still runs.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsRunning() const { return !state_.expired(); }

  private:
    friend class RoutineScheduler;
    friend class Component;
    explicit RoutineHandle(std::weak_ptr<void> s) : state_(std::move(s)) {}
    std::weak_ptr<void> state_;
};

struct WaitAwaiter {
    explicit WaitAwaiter(RoutineWait w, int n = 0, float s = 0.f, std::function<bool()> pred = {})
        : wait(w), frames(n), seconds(s), predicate(std::move(pred)) {}
    RoutineWait wait;
    int frames;
    float seconds;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Resume in the routine phase of the next frame.
inline WaitAwaiter NextFrame() {
    return WaitAwaiter(RoutineWait::NextFrame);
}
// Resume after drawing, at the end of this frame (of the next frame when already at the end).
inline WaitAwaiter EndOfFrame() {
    return WaitAwaiter(RoutineWait::EndOfFrame);
}
// Resume n frames later (n <= 1 behaves like NextFrame).
inline WaitAwaiter Frames(int n) {
    return WaitAwaiter(RoutineWait::Frames, n);
}
// Resume once this much game (scaled) time has passed; at the earliest in the next frame.
inline WaitAwaiter Seconds(float s) {
    return WaitAwaiter(RoutineWait::Seconds, 0, s);
}
// Resume once this much unscaled time has passed; at the earliest in the next frame.
inline WaitAwaiter RealSeconds(float s) {
    return WaitAwaiter(RoutineWait::RealSeconds, 0, s);
}
// Resume in the first frame after this one in which the predicate is true.
inline WaitAwaiter Until(std::function<bool()> predicate) {
    return WaitAwaiter(RoutineWait::Until, 0, 0.f, std::move(predicate));
}

}  // namespace engine
