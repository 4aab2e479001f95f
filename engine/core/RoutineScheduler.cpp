// Running routines: the awaiters, child routines, cancellation with the owner, and the frame phases.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// The scheduler whose step is now executing, null outside a step. An awaiter receives just a
// coroutine handle, so it finds the scheduler through this; _step sets and restores it.
RoutineScheduler* g_current = nullptr;
}

// Runs inside the coroutine's handler, so the rethrow recovers the exception's type. The text is
// kept in the promise, and _step logs it once the coroutine reports done.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
}

// Moves the child's frame onto the running task's stack. Release empties this Routine, whose
// destructor would otherwise destroy the frame at the end of the co_await expression.
void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    parent.promise().wait = RoutineWait::Child;
    RoutineScheduler* s = RoutineScheduler::Current();
    if (s) {
        s->PushChild(Release());
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& p = h.promise();
    p.wait = wait;
    const int frame = Time::frameCount;
    switch (wait) {
        case RoutineWait::NextFrame:
            p.readyFrame = frame + 1;
            break;
        case RoutineWait::Frames:
            // Frames(3) awaited in frame 10 gives 13; Frames(0) gives 11.
            p.readyFrame = frame + std::max(1, frames);
            break;
        case RoutineWait::EndOfFrame: {
            RoutineScheduler* s = RoutineScheduler::Current();
            bool atEnd = s && s->inEndOfFrame_;
            bool outside = !(Engine::Inst() && Engine::Inst()->InFrame());
            // Awaited in frame 10 before the end phase this gives 10, so the same frame's end
            // phase resumes it. During that phase, or outside a frame, it gives 11.
            p.readyFrame = (atEnd || outside) ? frame + 1 : frame;
            break;
        }
        case RoutineWait::Seconds:
            // The frame bound keeps a zero or negative wait from resuming within the frame that
            // asked for it.
            p.readyFrame = frame + 1;
            p.readyTime = Time::time + seconds;
            break;
        case RoutineWait::RealSeconds:
            p.readyFrame = frame + 1;
            p.readyTime = Time::unscaledTime + seconds;
            break;
        case RoutineWait::Until:
            p.readyFrame = frame + 1;
            p.predicate = predicate;
            break;
        default:
            break;
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}

void RoutineScheduler::PushChild(Routine::Handle child) {
    if (current_) current_->stack.push_back(child);
}

// The first step runs before this returns, so a routine without a real wait is already finished
// then and its handle reports not running. The task enters tasks_ before that step, which lets
// Stop and StopOwner find it while it runs.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto task = std::make_unique<Task>();
    task->owner = owner;
    if (owner) {
        // The weak token tells later whether the raw owner pointer may still be followed.
        task->ownerLife = owner->LifeToken();
        owner->routineCount_ += 1;
    }
    task->stack.push_back(routine.Release());
    // The task lives on the heap, so this pointer holds even when the step starts more routines
    // and tasks_ reallocates.
    Task* raw = task.get();
    RoutineHandle handle(std::weak_ptr<void>(raw->token));
    tasks_.push_back(std::move(task));
    _step(*raw);
    return handle;
}

void RoutineScheduler::_destroyTask(Task& task) {
    // Innermost child first: a child's frame may refer to locals or parameters in its parent's
    // frame.
    for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->destroy();
    task.stack.clear();
    task.token.reset();
    // The count is touched just while the owner lives. With the owner cleared and the stack empty,
    // a second call changes nothing.
    if (task.owner && !task.ownerLife.expired()) task.owner->routineCount_ -= 1;
    task.owner = nullptr;
}

void RoutineScheduler::_step(Task& task) {
    // Steps nest when a routine starts another one, so the outer task and scheduler are put back
    // at the end.
    Task* prevTask = current_;
    RoutineScheduler* prevSched = g_current;
    current_ = &task;
    g_current = this;
    task.running = true;
    // With stack [P], P awaits C: the stack becomes [P, C] and C runs at once. When C finishes it
    // is destroyed and popped, and P goes on in the same call without losing a frame.
    while (!task.stack.empty() && !task.cancelled) {
        Routine::Handle h = task.stack.back();
        // A parent's wait still says Child when its child ends; clearing it leaves just what this
        // resume sets.
        h.promise().wait = RoutineWait::None;
        h.resume();
        if (task.cancelled) break;
        if (h.done()) {
            if (!h.promise().error.empty()) {
                std::string who = task.owner ? task.owner->TypeName() : std::string("?");
                Log::Error(Str("exception in routine of ", who, ": ", h.promise().error));
                // An error ends the whole routine, children and parents.
                task.cancelled = true;
                break;
            }
            h.destroy();
            task.stack.pop_back();
            continue;  // resume the parent at once
        }
        if (h.promise().wait == RoutineWait::Child) continue;  // run the child's first step now
        break;
    }
    task.running = false;
    if (task.stack.empty() || task.cancelled) {
        // A normal end sets the flag too, since _compact removes tasks by it.
        task.cancelled = true;
        _destroyTask(task);
    }
    current_ = prevTask;
    g_current = prevSched;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto token = handle.state_.lock();
    if (!token) return;
    for (auto& t : tasks_) {
        if (t->token == token) {
            t->cancelled = true;
            // A coroutine frame must not be destroyed while it executes. A routine that stops
            // itself is just flagged, and _step destroys it after control comes back.
            if (!t->running) _destroyTask(*t);
        }
    }
}

void RoutineScheduler::StopOwner(const Component* owner) {
    for (auto& t : tasks_) {
        if (t->owner == owner && !t->cancelled) {
            t->cancelled = true;
            if (!t->running) _destroyTask(*t);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& t : tasks_) {
        t->cancelled = true;
        if (!t->running) _destroyTask(*t);
    }
    _compact();
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->cancelled; }));
}

void RoutineScheduler::_compact() {
    // A running task is kept because _step still holds a reference to it.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const auto& t) { return t->cancelled && !t->running; }),
                 tasks_.end());
}

void RoutineScheduler::ResumeFramePhase() {
    _resumePhase(false);
}

void RoutineScheduler::ResumeEndOfFramePhase() {
    inEndOfFrame_ = true;
    _resumePhase(true);
    inEndOfFrame_ = false;
}

void RoutineScheduler::_resumePhase(bool endOfFrame) {
    // The count is fixed up front: routines started during this walk have had their first step and
    // are next looked at in a later phase. Indexes are used because tasks_ may grow meanwhile.
    const size_t n = tasks_.size();
    const int frame = Time::frameCount;
    for (size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        if (t.cancelled || t.running || t.stack.empty()) continue;
        // The life token is tested first, as the later tests follow the owner pointer. A routine
        // whose object is inactive is ended here, not paused.
        if (t.owner && (t.ownerLife.expired() || !t.owner->gameObject() ||
                        !t.owner->gameObject()->activeInHierarchy() || t.owner->IsDestroying())) {
            t.cancelled = true;
            _destroyTask(t);
            continue;
        }
        // The innermost routine alone decides; its parents are waiting for it.
        auto& p = t.stack.back().promise();
        bool ready = false;
        if (endOfFrame) {
            ready = p.wait == RoutineWait::EndOfFrame && frame >= p.readyFrame;
        } else {
            switch (p.wait) {
                case RoutineWait::NextFrame:
                case RoutineWait::Frames:
                    ready = frame >= p.readyFrame;
                    break;
                case RoutineWait::Seconds:
                    // Seconds(0.5) awaited in frame 10 at time 2.0 resumes in the first frame from
                    // 11 on whose time is at least 2.5.
                    ready = frame >= p.readyFrame && Time::time >= p.readyTime;
                    break;
                case RoutineWait::RealSeconds:
                    ready = frame >= p.readyFrame && Time::unscaledTime >= p.readyTime;
                    break;
                case RoutineWait::Until:
                    if (frame >= p.readyFrame) {
                        try {
                            // An empty predicate counts as true.
                            ready = !p.predicate || p.predicate();
                        } catch (const std::exception& e) {
                            Log::Error(Str("exception in routine predicate: ", e.what()));
                            t.cancelled = true;
                            _destroyTask(t);
                        }
                    }
                    break;
                default:
                    break;
            }
        }
        if (ready && !t.cancelled) _step(t);
    }
    _compact();
}

}  // namespace engine
