// Runs a state-machine graph (FsmGraph) on a scene object: events, entry actions, waits and polls.
//
//   auto loaded = FsmGraph::LoadFile(path);            // after the commands are registered
//   auto* fsm = go->AddComponent<FsmRunner>();
//   fsm->SetGraph(loaded.graph);                       // enters the start state at the component's Start
//   fsm->SendEvent("SelectMap", "1-1");               // commands read "1-1" as ctx.eventArg()
//   fsm->CurrentState();                               // "Loading"
//
// Rules:
// - SendEvent is synchronous: when the current state has a transition for the event, the new state is
//   entered and its actions run now, up to the first wait or the end. Events a state has no transition
//   for are ignored (a debug line). Events sent before the graph starts are kept for its start.
// - An event sent while the runner is busy (from a command, a "send" action, a poll) is queued and handled
//   right after the current step completes, so a transition always runs to its end first.
// - Entering a state resets its actions; leaving a state during a wait drops the rest of its actions.
// - Waits and polls advance in Update: at most one poll per frame, for the state current at that moment;
//   a state entered later in the frame (or from that poll's result) is polled from the next frame on.
//   While the component is disabled nothing is polled and waits are not resumed; events still arrive.
// - An exception escaping a command is logged as an error with the graph, state and command; the graph
//   stays in its state. A failed entry action skips the rest of the entry, the poll and "finished";
//   a failed poll is tried again next frame.
// - A custom action ("action") is entered in turn and updated once per frame in Update, from the frame after
//   it started, until it finishes; the next action waits for it. Leaving the state first (an event, the
//   graph replaced, the runner destroyed) calls its OnExit. An exception from it counts as a failed action.
// - A graph that keeps moving without waiting (more than 1000 steps at once) is stopped with an error.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/fsm/FsmGraph.h"

namespace engine {

class FsmRunner : public Component {
  public:
    // Takes a graph and (re)starts it: at once when Start has run, otherwise at Start. Refuses a null graph,
    // one whose commands are no longer registered, and a change from inside the graph's own step (false,
    // with an error line); the runner then keeps what it had.
    bool SetGraph(std::shared_ptr<const FsmGraph> graph);
    const FsmGraph* graph() const { return graph_.get(); }
    bool IsStarted() const { return running_; }

    void SendEvent(std::string_view name, std::string_view arg = "");

    // The current state's name; empty before the graph starts.
    const std::string& CurrentState() const;
    // The argument of the event that entered the current state.
    const std::string& eventArg() const { return eventArg_; }
    // The entry actions have all run (the state is idle, or polling).
    bool ActionsDone() const { return actionsDone_; }

    // States entered, oldest first (the last kEnteredCapacity). For tests and diagnostics.
    static constexpr size_t kEnteredCapacity = 256;
    const std::deque<std::string>& EnteredStates() const { return entered_; }
    void ClearEnteredStates() { entered_.clear(); }

    const FsmValue* GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, FsmValue value);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Wait {
        FsmActionKind kind = FsmActionKind::WaitFrames;
        int readyFrame = 0;
        float readyTime = 0.f;
    };

    void _begin();
    void _drain();
    void _deliver(const std::string& name, const std::string& arg);
    void _goTo(int target);
    // Runs entry actions from nextAction_; returns the state to move to, or -1 to stay.
    int _runActions();
    // Calls a command; false when it threw (already logged).
    bool _call(const FsmCall& call, std::optional<int>& result);
    FsmValue _resolve(const FsmValueRef& ref) const;
    bool _waitReady() const;
    // Starts a custom action; false when it failed (already logged). custom_ holds it while it runs.
    bool _startCustom(const FsmAction& action);
    // Updates the running custom action; true when it has finished (false also when it failed).
    bool _updateCustom();
    // Stops a custom action that has not finished.
    void _stopCustom();
    std::string _where() const;

    std::shared_ptr<const FsmGraph> graph_;
    FsmVariables variables_;
    std::deque<std::pair<std::string, std::string>> queue_;
    std::deque<std::string> entered_;
    std::string eventArg_;
    std::optional<Wait> wait_;
    std::unique_ptr<FsmCustomAction> custom_;
    std::string customKind_;
    int customFrame_ = 0;  // the frame it started in
    int current_ = -1;
    size_t nextAction_ = 0;
    int lastPollFrame_ = -1;
    int steps_ = 0;  // transitions and events since the runner last became busy
    bool actionsDone_ = false;
    bool running_ = false;
    bool busy_ = false;
    bool componentStarted_ = false;
};

}  // namespace engine
