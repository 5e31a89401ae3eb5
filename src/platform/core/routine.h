#pragma once
// Routines: timed sequences written as C++20 coroutines.
//
//   engine::Routine FadeOut() {
//       co_await engine::WaitForSecondsRealtime(0.5f);
//       co_await OtherRoutine();      // runs the other routine to its end first
//       co_await engine::NextFrame();
//   }
//   StartRoutine(FadeOut());
//
// A routine starts running inside StartRoutine and goes on until its first wait. The World resumes
// waiting routines at step 6 of the frame (end-of-frame waits at step 10). Each wait says its clock:
//   NextFrame()               the next frame
//   WaitFrames(n)             n frames later
//   WaitForSeconds(s)         s seconds of scaled time (stops while timeScale is 0)
//   WaitForSecondsRealtime(s) s seconds of unscaled time
//   WaitUntil(pred)/WaitWhile(pred)  checked once per frame from the next frame on
//   EndOfFrame()              later in this frame, after rendering
// Routines belong to a Behaviour: they stop when its object is deactivated or destroyed, not when
// the behaviour alone is disabled. A waiting routine allocates nothing per frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a child: the caller resumes when the child ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, Frames, ScaledSeconds, UnscaledSeconds, Until, While, EndOfFrame };

struct RoutineTask {
    uint64_t id = 0;
    Behaviour* owner = nullptr;  // engine-internal: the scheduler drops the task before its owner dies
    Routine root;
    Routine::Handle leaf;        // the innermost coroutine, the one that is waiting
    WaitKind wait = WaitKind::None;
    int waitFrame = 0;           // frame on which the wait began
    int untilFrame = 0;
    double until = 0;
    const std::function<bool()>* predicate = nullptr;  // lives in the waiting coroutine's frame
    bool stopsOnDeactivate = true;
    bool running = false;
    bool finished = false;
};

// Sets the current task's wait; used by the awaiters below.
void BeginWait(Routine::Handle h, WaitKind kind);

}  // namespace detail

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Awaitables. Each can only be awaited inside an engine::Routine.
struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiterBase {
    void await_suspend(Routine::Handle h) const;
};
struct WaitFrames : WaitAwaiterBase {
    explicit WaitFrames(int n) : frames(n) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const;
};
struct WaitForSeconds : WaitAwaiterBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitAwaiterBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};
struct WaitUntil : WaitAwaiterBase {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
};
struct WaitWhile : WaitAwaiterBase {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
};
struct EndOfFrame : WaitAwaiterBase {
    void await_suspend(Routine::Handle h) const;
};

namespace detail {

// Owns every running routine of a World.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Behaviour* owner, Routine routine, bool stopsOnDeactivate = true);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour* owner, bool includingDelayedCalls);
    void ResumeFrame();       // step 6
    void ResumeEndOfFrame();  // step 10
    size_t count() const;
    bool IsRunning(RoutineHandle handle) const;
    void Clear();

private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool Ready(const RoutineTask& task) const;
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t lastId_ = 0;
    int iterating_ = 0;
};

}  // namespace detail
}  // namespace engine
