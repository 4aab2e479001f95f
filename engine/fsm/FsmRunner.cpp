// The graph runner: transitions, entry actions, waits and polls.
#include "engine/fsm/FsmRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmCommands.h"

namespace engine {
namespace {
// A budget shared by state entries and event deliveries; _begin, SendEvent and Update each start
// it again at zero. An event that changes state costs two steps, one in _drain and one in _goTo,
// so two states that keep sending each other events stop after 500 deliveries.
constexpr int kMaxSteps = 1000;
// Accumulated float frame times drift; a wait of exactly n frames must not slip to n + 1.
constexpr float kTimeEpsilon = 1e-4f;
// CurrentState returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string kEmpty;

std::string AsEventArg(const FsmValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return FsmValueToString(v);
}
}  // namespace

// All refusals come before the first change, so a false return leaves the previous graph running
// as it was.
bool FsmRunner::SetGraph(std::shared_ptr<const FsmGraph> graph) {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    if (busy_) {
        Log::Error(Str("FsmRunner on '", owner, "' cannot change its graph from inside its own step"));
        return false;
    }
    if (!graph) {
        Log::Error(Str("FsmRunner on '", owner, "' was given no graph"));
        return false;
    }
    if (std::string missing = graph->CheckCommands(); !missing.empty()) {
        Log::Error(Str("FsmRunner on '", owner, "' refuses graph '", graph->name(), "': ", missing));
        return false;
    }
    // Must run while graph_ and current_ still describe the old graph, because error messages name
    // both. Events that OnExit sends are only queued, and the queue is kept for the new graph.
    _stopCustom();
    graph_ = std::move(graph);
    running_ = false;
    current_ = -1;
    wait_.reset();
    actionsDone_ = false;
    // Before Start the graph is only stored, and Start begins it.
    if (componentStarted_) _begin();
    return true;
}

void FsmRunner::Start() {
    componentStarted_ = true;
    if (graph_ && !running_) _begin();
}

// Gives the runner its own copy of the initial variables, since the graph is shared and const.
// busy_ stays set throughout, so events sent by the first entry actions wait in the queue until
// _drain.
void FsmRunner::_begin() {
    variables_ = graph_->variables();
    eventArg_.clear();
    running_ = true;
    busy_ = true;
    steps_ = 0;
    _goTo(graph_->start());
    _drain();
    busy_ = false;
}

const std::string& FsmRunner::CurrentState() const {
    if (!graph_ || current_ < 0) return kEmpty;
    return graph_->states()[current_].name;
}

const FsmValue* FsmRunner::GetVariable(std::string_view name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : &it->second;
}

// A name the graph does not declare is added, not refused. It lasts until _begin replaces the
// whole map.
void FsmRunner::SetVariable(std::string_view name, FsmValue value) {
    auto it = variables_.find(name);
    if (it == variables_.end()) {
        variables_.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

// Inside a step this only queues, and the step's own _drain delivers later; a nested transition
// would otherwise change the state under a running action list. From outside, the event is handled
// before the call returns.
void FsmRunner::SendEvent(std::string_view name, std::string_view arg) {
    queue_.emplace_back(std::string(name), std::string(arg));
    // Keeps the newest 1000: the 1001st event pushes out the oldest.
    if (!running_ && queue_.size() > static_cast<size_t>(kMaxSteps)) queue_.pop_front();  // never started
    if (busy_ || !running_) return;
    busy_ = true;
    steps_ = 0;
    _drain();
    busy_ = false;
}

void FsmRunner::_drain() {
    while (!queue_.empty() && running_) {
        if (++steps_ > kMaxSteps) {
            Log::Error(Str(_where(), ": events keep coming without a wait; dropped ", queue_.size(),
                           ", first '", queue_.front().first, "'"));
            queue_.clear();
            return;
        }
        // Moved out and popped before delivery, because the actions it triggers may append to the
        // queue; this same loop then handles those events in order.
        auto [name, arg] = std::move(queue_.front());
        queue_.pop_front();
        _deliver(name, arg);
    }
}

void FsmRunner::_deliver(const std::string& name, const std::string& arg) {
    const FsmState& state = graph_->states()[current_];
    auto it = state.on.find(name);
    if (it == state.on.end()) {
        Log::Debug(Str(_where(), ": event '", name, "' ignored"));
        return;
    }
    // Set before the transition so the entry actions see it. An ignored event leaves the earlier
    // argument in place.
    eventArg_ = arg;
    _goTo(it->second);
}

// Loops instead of recursing: _runActions returns the next state, or -1 to stay, so a long chain
// of "finished" or result moves does not deepen the stack.
void FsmRunner::_goTo(int target) {
    while (target >= 0) {
        if (++steps_ > kMaxSteps) {
            Log::Error(Str(_where(), ": the graph keeps moving without a wait; stopped before entering '",
                           graph_->states()[target].name, "'"));
            return;
        }
        if (current_ >= 0) {
            Log::Debug(
                Str("[Fsm] ", graph_->name(), ": ", CurrentState(), " -> ", graph_->states()[target].name));
        }
        // Stops the action before current_ changes, so a failure in OnExit is logged against the
        // state being left. Events it sends reach the state in force once the transitions settle.
        _stopCustom();
        current_ = target;
        nextAction_ = 0;
        wait_.reset();
        actionsDone_ = false;
        entered_.push_back(graph_->states()[target].name);
        if (entered_.size() > kEnteredCapacity) entered_.pop_front();
        target = _runActions();
    }
}

// Runs actions from nextAction_ on and can be resumed. It returns a state to enter, or -1 when
// waiting, when a custom action is still running, after a failure, or at the end without
// "finished". After a failure actionsDone_ stays false, so the state does not poll and is left
// only by an event.
int FsmRunner::_runActions() {
    const FsmState& state = graph_->states()[current_];
    while (nextAction_ < state.actions.size()) {
        // Advanced before the action runs, so resuming after a wait goes on with the following
        // action.
        const FsmAction& a = state.actions[nextAction_++];
        switch (a.kind) {
            case FsmActionKind::Call: {
                std::optional<int> result;
                if (!_call(a.call, result)) return -1;
                if (result) {
                    int t = a.call.result.Target(*result);
                    if (t >= 0) return t;
                }
                break;
            }
            case FsmActionKind::Custom:
                // custom_ is set only if the action is still running; one that finishes in OnEnter
                // lets the next action run in the same frame.
                if (!_startCustom(a) || custom_) return -1;
                break;
            case FsmActionKind::Send:
                queue_.emplace_back(a.name, AsEventArg(_resolve(a.value)));
                break;
            case FsmActionKind::Set:
                variables_[a.name] = _resolve(a.value);
                break;
            case FsmActionKind::WaitSeconds:
            case FsmActionKind::WaitRealSeconds:
            case FsmActionKind::WaitFrames: {
                FsmValue amount = _resolve(a.value);
                float n = 0.f;
                if (const int* i = std::get_if<int>(&amount))
                    n = static_cast<float>(*i);
                else if (const float* f = std::get_if<float>(&amount))
                    n = *f;
                else {
                    Log::Error(Str(_where(), ": wait amount variable '", a.value.var, "' holds ",
                                   FsmValueTypeName(amount), " ", FsmValueToString(amount)));
                    return -1;
                }
                Wait w;
                w.kind = a.kind;
                if (a.kind == FsmActionKind::WaitFrames) {
                    // Three frames requested at frame 10 are ready at frame 13. Zero or a negative
                    // amount from a variable still waits one frame, and a float loses its
                    // fraction.
                    w.readyFrame = Time::frameCount + std::max(1, static_cast<int>(n));
                } else {
                    // Even a wait of zero seconds lasts until the next frame, which breaks up
                    // loops that would otherwise use up the step budget.
                    w.readyFrame = Time::frameCount + 1;
                    const float now = a.kind == FsmActionKind::WaitSeconds ? Time::time : Time::unscaledTime;
                    w.readyTime = now + std::max(0.f, n);
                }
                wait_ = w;
                return -1;
            }
        }
    }
    actionsDone_ = true;
    return state.finished;
}

// False means the command threw. A command that returns nothing gives true with an empty result,
// so the caller simply carries on.
bool FsmRunner::_call(const FsmCall& call, std::optional<int>& result) {
    std::vector<FsmValue> args;
    args.reserve(call.args.size());
    for (const auto& ref : call.args) args.push_back(_resolve(ref));
    FsmContext ctx(call.command, std::move(args), eventArg_, variables_, this);
    try {
        result = FsmCommands::Call(call.command, ctx);
        return true;
    } catch (const std::exception& e) {
        Log::Error(Str(_where(), ": command '", call.command, "' failed: ", e.what()));
    } catch (...) {
        Log::Error(Str(_where(), ": command '", call.command, "' failed with an unknown exception"));
    }
    return false;
}

FsmValue FsmRunner::_resolve(const FsmValueRef& ref) const {
    switch (ref.kind) {
        case FsmValueRef::Kind::Var:
            if (const FsmValue* v = GetVariable(ref.var)) return *v;
            return std::string();
        case FsmValueRef::Kind::EventArg:
            return eventArg_;
        case FsmValueRef::Kind::Literal:
            break;
    }
    return ref.literal;
}

bool FsmRunner::_waitReady() const {
    if (Time::frameCount < wait_->readyFrame) return false;
    switch (wait_->kind) {
        case FsmActionKind::WaitSeconds:
            // With readyTime 11.5, a clock at 11.49995 already counts as ready.
            return Time::time + kTimeEpsilon >= wait_->readyTime;
        case FsmActionKind::WaitRealSeconds:
            return Time::unscaledTime + kTimeEpsilon >= wait_->readyTime;
        default:
            return true;
    }
}

bool FsmRunner::_startCustom(const FsmAction& action) {
    FsmActionContext ctx{this, gameObject()};
    if (!action.agent.empty()) {
        Transform* t = ctx.agent ? ctx.agent->transform()->Find(action.agent) : nullptr;
        if (!t) {
            Log::Error(Str(_where(), ": action '", action.name, "' finds no agent '", action.agent,
                           "' under '", ctx.agent ? ctx.agent->name() : std::string("?"), "'"));
            return false;
        }
        ctx.agent = t->gameObject();
    }
    try {
        std::unique_ptr<FsmCustomAction> made = action.make(ctx);
        if (!made) {
            Log::Error(Str(_where(), ": action '", action.name, "' made no action"));
            return false;
        }
        made->OnEnter();
        // An action that is already finished is destroyed on return, without OnUpdate or OnExit.
        if (!made->Finished()) {
            custom_ = std::move(made);
            customKind_ = action.name;
            customFrame_ = Time::frameCount;
        }
        return true;
    } catch (const std::exception& e) {
        Log::Error(Str(_where(), ": action '", action.name, "' failed: ", e.what()));
    } catch (...) {
        Log::Error(Str(_where(), ": action '", action.name, "' failed with an unknown exception"));
    }
    return false;
}

// True only when the action has finished. False means still running or failed; a failed one is
// dropped without OnExit, and the actions after it do not run.
bool FsmRunner::_updateCustom() {
    try {
        custom_->OnUpdate(Time::deltaTime);
        if (!custom_->Finished()) return false;
        custom_.reset();
        return true;
    } catch (const std::exception& e) {
        Log::Error(Str(_where(), ": action '", customKind_, "' failed: ", e.what()));
    } catch (...) {
        Log::Error(Str(_where(), ": action '", customKind_, "' failed with an unknown exception"));
    }
    custom_.reset();
    return false;
}

void FsmRunner::_stopCustom() {
    if (!custom_) return;
    // Taken out first: OnExit may send events or otherwise reach back into the runner.
    std::unique_ptr<FsmCustomAction> stopping = std::move(custom_);
    // Called both inside a step and from SetGraph or OnDestroy, so the earlier value is restored
    // rather than cleared.
    const bool wasBusy = busy_;
    busy_ = true;
    try {
        stopping->OnExit();
    } catch (const std::exception& e) {
        Log::Error(Str(_where(), ": action '", customKind_, "' failed to stop: ", e.what()));
    } catch (...) {
        Log::Error(Str(_where(), ": action '", customKind_, "' failed to stop with an unknown exception"));
    }
    busy_ = wasBusy;
}

void FsmRunner::OnDestroy() {
    _stopCustom();
}

void FsmRunner::Update() {
    if (!running_ || busy_) return;
    busy_ = true;
    steps_ = 0;
    // The frame check holds back the first OnUpdate until the frame after OnEnter. A wait begun
    // here cannot end on the next line, as its readyFrame is later than this frame.
    if (custom_ && Time::frameCount > customFrame_ && _updateCustom()) _goTo(_runActions());
    if (wait_ && _waitReady()) {
        wait_.reset();
        _goTo(_runActions());
    }
    // Looked up only now, since the steps above may have changed the state; a state just entered
    // can poll in this same frame.
    const FsmState& state = graph_->states()[current_];
    if (actionsDone_ && state.poll && lastPollFrame_ != Time::frameCount) {
        lastPollFrame_ = Time::frameCount;
        std::optional<int> result;
        // An unmapped result gives -1, which _goTo treats as staying. Events queued during this
        // update are delivered afterwards, to the state the poll led to.
        if (_call(*state.poll, result) && result) _goTo(state.poll->result.Target(*result));
    }
    _drain();
    busy_ = false;
}

std::string FsmRunner::_where() const {
    return Str("graph '", graph_ ? graph_->name() : std::string("?"), "' state '", CurrentState(), "'");
}

}  // namespace engine
