// The engine's store of running routines (used by Component and the frame loop; game code uses
// Component::StartRoutine).
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopOwner(const Component* owner);
    void StopAll();

    // Frame phases: resume routines whose wait is over.
    void ResumeFramePhase();
    void ResumeEndOfFramePhase();

    int RunningCount() const;
    // Called by Routine's awaiter: the routine now running, to which a child is pushed.
    static RoutineScheduler* Current();
    void PushChild(Routine::Handle child);

  private:
    struct Task {
        Component* owner = nullptr;
        std::weak_ptr<const int> ownerLife;
        std::vector<Routine::Handle> stack;  // parent first, innermost child last
        std::shared_ptr<int> token = std::make_shared<int>(0);
        bool running = false;
        bool cancelled = false;
    };
    void _step(Task& task);
    void _destroyTask(Task& task);
    void _resumePhase(bool endOfFrame);
    void _compact();

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* current_ = nullptr;
    bool inEndOfFrame_ = false;
    friend struct WaitAwaiter;
};

}  // namespace engine
