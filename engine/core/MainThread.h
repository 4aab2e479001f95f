// A queue of actions that any thread posts and the frame loop runs on the main thread, once per frame.
//
//   engine::MainThread::Post([answer = std::move(answer)] { callback(answer); });   // any thread
//   engine::MainThread::RunPending();                                              // frame loop
//
// RunPending runs, in post order, exactly the actions queued before it was called; actions they post
// run on the next call. An exception from an action is logged as an error with its message and the
// remaining actions still run. Post, PendingCount and Clear are thread-safe.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
  public:
    static void Post(std::function<void()> action);
    // Returns how many actions ran (including those that threw).
    static int RunPending();
    static std::size_t PendingCount();
    // Drops every queued action without running it.
    static void Clear();
    static void Reset() { Clear(); }
};

}  // namespace engine
