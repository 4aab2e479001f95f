// The running tweens of the current engine, advanced once a frame in the animation phase.
//
// The system attaches itself to the engine when the first tween is made (Attach may also be called
// directly) and drops every tween when that engine shuts down, so each engine starts with none.
// Tweens made while the system updates start in the next frame.
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>

namespace engine {

class Engine;
struct TweenCore;

class TweenSystem {
  public:
    static void Attach(Engine& engine);
    // One step of every tween; the animation phase calls it.
    static void Update();
    // Tweens that are neither killed nor waiting to be dropped.
    static int ActiveCount();
    // Room for this many tweens, so a large burst does not grow the list mid-pass.
    static void SetCapacity(int tweens);

    // For Tween: registration, ending and walking the list.
    static bool Add(std::shared_ptr<TweenCore> core);
    static void Start(TweenCore& core);
    // Applies the final value and completes; OnComplete runs; with auto-kill the tween ends.
    static void Finish(TweenCore& core);
    // Back to the start values and the delay, playing.
    static void Rewind(TweenCore& core);
    static void KillOne(TweenCore& core, bool complete);
    static int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    // Kills the tweens whose target is one of `targets`, found through an index by target rather than a
    // walk of every tween (pools call this for each despawned object).
    static int KillTargets(const std::unordered_set<const void*>& targets, bool complete);
    // For Tween::SetTarget: a tween's target changed after it was added.
    static void NoteTarget(const std::shared_ptr<TweenCore>& core);
    // No tween at all, not even one waiting to be dropped.
    static bool Empty();
    static void ForEach(const std::function<void(TweenCore&)>& fn);
};

}  // namespace engine
