/*
 * Runs routines as tasks that each remember their innermost waiting coroutine, the leaf. Start
 * runs a routine up to its first wait; the awaiter's await_suspend records in the task what it
 * waits for, and ResumeFrame or ResumeEndOfFrame later tests that record and resumes the leaf.
 * Errors and stops are settled once control is back in Resume. Finished tasks stay listed until no
 * pass is iterating, when Compact drops them.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

namespace {
bool gInEndOfFrame = false;  // true while the scheduler runs the end-of-frame pass
}

// An ended child passes control straight to the parent that awaited it. A root has no
// continuation, so the no-op handle returns control to the resume() call in Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

// The child shares its parent's task, so at any nesting depth a wait lands in the one record the
// scheduler checks. Returning the child's handle starts it at once.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
    detail::RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task) task->leaf = child;
    return child;
}

// Moves a child's error into the parent, which may catch it; uncaught, it climbs to the root's
// promise, where Resume logs it.
void Routine::ChildAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace detail {

// Overwrites the previous wait, so awaiters must set untilFrame, until or predicate after this
// call, not before.
void BeginWait(Routine::Handle h, WaitKind kind) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->leaf = h;
    task->wait = kind;
    task->waitFrame = Time::frameCount;
    task->predicate = nullptr;
    // For end-of-frame waits: begun during this frame's end-of-frame pass means the next frame's.
    task->untilFrame = kind == WaitKind::EndOfFrame ? (gInEndOfFrame ? Time::frameCount + 1 : Time::frameCount) : 0;
}

}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::NextFrame); }

void WaitFrames::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h, detail::WaitKind::Frames);
    // Begun on frame 10 with frames = 3, this is due on frame 13.
    h.promise().task->untilFrame = Time::frameCount + frames;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h, detail::WaitKind::ScaledSeconds);
    // Even 0 seconds waits for a later frame, since Ready also demands one.
    h.promise().task->until = Time::timeAsDouble + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h, detail::WaitKind::UnscaledSeconds);
    h.promise().task->until = Time::unscaledTimeAsDouble + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h, detail::WaitKind::Until);
    h.promise().task->predicate = &predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h, detail::WaitKind::While);
    h.promise().task->predicate = &predicate;
}

void EndOfFrame::await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::EndOfFrame); }

namespace detail {

static std::string OwnerName(const Behaviour* owner) {
    if (!owner) return "a routine";
    return owner->gameObject().name + "." + owner->TypeName();
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& t : tasks_) t->root = Routine();
    tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine, bool stopsOnDeactivate) {
    // An empty or finished routine gets no task, and the caller gets the empty handle.
    if (!routine.valid() || routine.done()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = ++lastId_;
    task->owner = owner;
    task->stopsOnDeactivate = stopsOnDeactivate;
    task->root = std::move(routine);
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    // The reference survives growth of tasks_, because the vector holds pointers and the task
    // itself doesn't move.
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    ++iterating_;  // keep `ref` in the list while it runs
    Resume(ref);
    --iterating_;
    // Taken before Compact, which destroys the task if the routine already ended without waiting.
    RoutineHandle handle{ref.id};
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.finished) return;
    task.running = true;
    // Cleared first so that the old wait can't trigger again; Ready never resumes a task whose
    // wait is None.
    task.wait = WaitKind::None;
    task.leaf.resume();
    // Must come before the Finish calls below, which would otherwise return early and keep the
    // coroutine.
    task.running = false;
    if (task.root.done()) {
        if (auto error = task.root.handle().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError(OwnerName(task.owner) + " routine: " + e.what());
            } catch (...) {
                Debug::LogError(OwnerName(task.owner) + " routine: unknown error");
            }
        }
        Finish(task);
    } else if (task.finished) {
        Finish(task);  // stopped while it ran
    }
}

// Works in two steps, because a coroutine can't be destroyed while it runs. A routine that stops
// itself is only marked here; Resume calls again once it has suspended, and then the coroutine is
// destroyed.
void RoutineScheduler::Finish(RoutineTask& task) {
    task.finished = true;
    if (task.running) return;  // destroyed once it returns to the scheduler
    task.root = Routine();
    task.leaf = {};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id && !t->finished) Finish(*t);
    Compact();
}

// With includingDelayedCalls false, tasks started with stopsOnDeactivate = false keep running.
void RoutineScheduler::StopAllOf(const Behaviour* owner, bool includingDelayedCalls) {
    for (auto& t : tasks_)
        if (t->owner == owner && !t->finished && (includingDelayedCalls || t->stopsOnDeactivate)) Finish(*t);
    Compact();
}

bool RoutineScheduler::Ready(const RoutineTask& t) const {
    const bool laterFrame = Time::frameCount > t.waitFrame;
    switch (t.wait) {
        case WaitKind::NextFrame: return laterFrame;
        // Needs no laterFrame test: WaitFrames skips the wait for counts of 0 or less, so
        // untilFrame lies past the starting frame.
        case WaitKind::Frames: return Time::frameCount >= t.untilFrame;
        case WaitKind::ScaledSeconds: return laterFrame && Time::timeAsDouble >= t.until;
        case WaitKind::UnscaledSeconds: return laterFrame && Time::unscaledTimeAsDouble >= t.until;
        case WaitKind::Until: return laterFrame && (*t.predicate)();
        case WaitKind::While: return laterFrame && !(*t.predicate)();
        case WaitKind::EndOfFrame:
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    ++iterating_;
    // Fixed up front: routines started during the pass are appended and have already run to their
    // first wait inside Start.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.running || t.wait == WaitKind::EndOfFrame) continue;
        bool ready = false;
        // A predicate that throws std::exception here ends only its own routine, and the pass goes
        // on.
        try {
            ready = Ready(t);
        } catch (const std::exception& e) {
            Debug::LogError(OwnerName(t.owner) + " routine wait: " + e.what());
            Finish(t);
            continue;
        }
        if (ready) Resume(t);
    }
    --iterating_;
    Compact();
}

// The flag makes BeginWait push waits begun inside this pass to the next frame: on frame 10 they
// get untilFrame 11, while waits begun earlier in that frame have 10 and are due now.
void RoutineScheduler::ResumeEndOfFrame() {
    gInEndOfFrame = true;
    ++iterating_;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.finished && !t.running && t.wait == WaitKind::EndOfFrame && Time::frameCount >= t.untilFrame) Resume(t);
    }
    --iterating_;
    gInEndOfFrame = false;
    Compact();
}

size_t RoutineScheduler::count() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : tasks_)
        if (t->id == handle.id) return !t->finished;
    return false;
}

// Erasing during a pass would shift the indexes and free tasks still in use, so a Stop made by a
// running routine leaves removal to the outermost pass.
void RoutineScheduler::Compact() {
    if (iterating_ > 0) return;
    std::erase_if(tasks_, [](auto& t) { return t->finished && !t->running; });
}

}  // namespace detail
}  // namespace engine
