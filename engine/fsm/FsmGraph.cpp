// Graph loading and validation.
#include "engine/fsm/FsmGraph.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/fsm/FsmCommands.h"

namespace engine {

// Turns a JSON document into a state graph, checking it completely before anyone can run it.
// LoadFile reads text for Parse, Parse hands JSON to Load, and Load runs a one-use FsmGraphLoader
// that fills the graph and gathers error messages. States refer to each other by index into
// states_, so names are resolved while loading and Target merely picks an index for a command's
// result. Commands and custom action kinds are looked up in their registries during the load, so
// both must be registered first. CheckCommands repeats the command lookup later on a finished
// graph.
int FsmResultMap::Target(int result) const {
    for (const auto& [value, target] : cases) {
        if (value == result) return target;
    }
    return defaultTarget;
}

// A linear search, used here for resolving names during the load; -1 means no such state, and
// callers test for a negative index.
int FsmGraph::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {
using json = nlohmann::json;

std::string Keys(const std::vector<FsmState>& states) {
    std::string out;
    for (const auto& s : states) {
        if (!out.empty()) out += ", ";
        out += s.name;
    }
    return out;
}

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be one int. "-1" gives -1, while "3.0", "1x" and "99999999999" give
    // nullopt: the first two leave characters over and the last does not fit.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}
}  // namespace

// Builds a graph in two passes (state names first, so targets resolve) and collects every problem.
class FsmGraphLoader {
  public:
    FsmGraphLoader(const json& j, std::string_view name) : j_(j), fallbackName_(name) {}

    // Carries on after most errors, so one load reports as many problems as it can. It stops early
    // when the document is not an object or has no usable states, since nothing after that could
    // be resolved.
    FsmLoadResult Run() {
        auto graph = std::make_shared<FsmGraph>();
        graph_ = graph.get();
        // Set before any check because _err quotes the name; it stays when the document has no
        // usable 'name'.
        graph_->name_ = std::string(fallbackName_);
        if (!j_.is_object()) {
            _err("", "is not a JSON object");
            return _result(graph);
        }
        for (const auto& [key, value] : j_.items()) {
            if (key != "name" && key != "start" && key != "states" && key != "variables") {
                _err("", Str("has unknown key '", key, "'"));
            }
        }
        if (auto it = j_.find("name"); it != j_.end()) {
            if (it->is_string() && !it->get<std::string>().empty()) {
                graph_->name_ = it->get<std::string>();
            } else {
                _err("", "'name' must be a non-empty string");
            }
        }
        // Must run before the states are read, because _value and the 'set' action reject names
        // that are not in variables_ yet.
        _variables();
        auto states = j_.find("states");
        if (states == j_.end() || !states->is_object() || states->empty()) {
            _err("", "needs 'states', an object with at least one state");
            return _result(graph);
        }
        // First pass: only the names. After it states_ no longer grows, so indexes are final and a
        // state may point to one defined after it. The JSON object iterates in key order, so "Run"
        // followed by "Idle" in the file gives Idle index 0 and Run index 1.
        for (const auto& [key, value] : states->items()) {
            FsmState s;
            s.name = key;
            graph_->states_.push_back(std::move(s));
        }
        auto start = j_.find("start");
        if (start == j_.end() || !start->is_string()) {
            _err("", "needs 'start', the name of a state");
        } else {
            graph_->start_ = graph_->FindState(start->get<std::string>());
            if (graph_->start_ < 0) {
                _err("", Str("starts in unknown state '", start->get<std::string>(),
                             "'; states: ", Keys(graph_->states_)));
            }
        }
        int index = 0;
        // Second pass: it walks the same object in the same order, which is what pairs index with
        // the right state.
        for (const auto& [key, value] : states->items()) _state(graph_->states_[index++], value);
        return _result(graph);
    }

  private:
    FsmLoadResult _result(std::shared_ptr<FsmGraph>& graph) {
        FsmLoadResult r;
        // A graph is handed out only when no error was recorded. That lets the helpers leave
        // half-filled states and actions behind after an error, as the whole graph is then
        // dropped.
        if (errors_.empty()) {
            r.graph = std::move(graph);
        } else {
            for (const auto& e : errors_) {
                if (!r.error.empty()) r.error += "\n";
                r.error += e;
            }
        }
        return r;
    }

    void _err(const std::string& where, const std::string& what) {
        // With where "state 'Run' action 0" and what "must be an object", graph title gives: graph
        // 'title' state 'Run' action 0 must be an object. An empty where leaves no double space.
        errors_.push_back(Str("graph '", graph_->name_, "'", where.empty() ? "" : " ", where, " ", what));
    }

    void _variables() {
        auto vars = j_.find("variables");
        if (vars == j_.end()) return;
        if (!vars->is_object()) {
            _err("", "'variables' must be an object");
            return;
        }
        for (const auto& [key, value] : vars->items()) {
            auto v = FsmValueFromJson(value);
            if (!v) {
                _err("", Str("variable '", key, "' needs a bool, int, float or string value"));
                // Skips the bad variable, so later references to it are reported as undeclared
                // too.
                continue;
            }
            graph_->variables_.emplace(key, std::move(*v));
        }
    }

    // Resolves a state name to its index. Every -1 it returns comes with a recorded error, so
    // callers can skip the entry without reporting it again.
    int _target(const std::string& where, const json& j, const std::string& what) {
        if (!j.is_string()) {
            _err(where, Str(what, " must name a state"));
            return -1;
        }
        int t = graph_->FindState(j.get<std::string>());
        if (t < 0) {
            _err(where, Str(what, " goes to unknown state '", j.get<std::string>(),
                            "'; states: ", Keys(graph_->states_)));
        }
        return t;
    }

    // Reads a value that is either fixed now or looked up when the graph runs: a literal, a
    // variable or the event argument. nullopt means the error is already recorded.
    std::optional<FsmValueRef> _value(const std::string& where, const json& j, const std::string& what) {
        FsmValueRef ref;
        if (j.is_object()) {
            // The size test rejects extra keys, so {"var": "x", "default": 1} is an error and not
            // a silently ignored default.
            if (j.size() == 1 && j.contains("var") && j["var"].is_string()) {
                ref.kind = FsmValueRef::Kind::Var;
                ref.var = j["var"].get<std::string>();
                // A variable that a command would add with SetVar must still be declared in
                // 'variables' before a graph can refer to it.
                if (graph_->variables_.find(ref.var) == graph_->variables_.end()) {
                    _err(where, Str(what, " reads undeclared variable '", ref.var, "'"));
                    return std::nullopt;
                }
                return ref;
            }
            // {"eventArg": false} is refused, since it would have no meaning.
            if (j.size() == 1 && j.contains("eventArg") && j["eventArg"] == true) {
                ref.kind = FsmValueRef::Kind::EventArg;
                return ref;
            }
            _err(where, Str(what, " must be a literal, {\"var\": name} or {\"eventArg\": true}"));
            return std::nullopt;
        }
        auto v = FsmValueFromJson(j);
        if (!v) {
            _err(where, Str(what, " must be a bool, int, float or string"));
            return std::nullopt;
        }
        ref.literal = std::move(*v);
        return ref;
    }

    // Waits take a non-negative number (an int >= 1 for frames) or a variable.
    std::optional<FsmValueRef> _amount(const std::string& where, const json& j, bool frames) {
        auto ref = _value(where, j, "wait amount");
        if (!ref) return std::nullopt;
        if (ref->kind == FsmValueRef::Kind::EventArg) {
            _err(where, "wait amount must be a number or a variable");
            return std::nullopt;
        }
        if (ref->kind == FsmValueRef::Kind::Literal) {
            const FsmValue& v = ref->literal;
            // For frames, 1 passes while 0 and 1.0 fail; for seconds, 0 and 0.5 pass while -1 and
            // true fail. A variable skips this test, because its value can change after the load.
            bool ok = frames ? (std::holds_alternative<int>(v) && std::get<int>(v) >= 1)
                             : ((std::holds_alternative<int>(v) && std::get<int>(v) >= 0) ||
                                (std::holds_alternative<float>(v) && std::get<float>(v) >= 0.f));
            if (!ok) {
                _err(where, frames ? "waitFrames needs an int of at least 1"
                                   : "wait needs a number of seconds, 0 or more");
                return std::nullopt;
            }
        }
        return ref;
    }

    // Checks against the registry as it stands now. The else keeps an unknown name from also being
    // reported as returning nothing.
    void _command(const std::string& where, const std::string& name, bool wantsResult) {
        if (!FsmCommands::Has(name)) {
            _err(where, Str("names unknown command '", name, "'; registered: ", FsmCommands::NameList()));
        } else if (wantsResult && !FsmCommands::HasResult(name)) {
            _err(where, Str("routes on the result of '", name, "', which returns nothing"));
        }
    }

    // Fills the routing table for a command's result. Bool commands yield 0 or 1, so {"0": "Idle",
    // "1": "Run"} routes them, while a key "true" is an error.
    void _results(const std::string& where, const json& j, FsmResultMap& out) {
        if (!j.is_object()) {
            _err(where, "'result' must be an object of result: state");
            return;
        }
        for (const auto& [key, value] : j.items()) {
            if (key == "default") {
                out.defaultTarget = _target(where, value, "result 'default'");
            } else if (auto n = ParseInt(key)) {
                int t = _target(where, value, Str("result ", *n));
                // An unresolved target is left out of the cases, so they hold valid state indexes
                // only.
                if (t >= 0) out.cases.emplace_back(*n, t);
            } else {
                _err(where, Str("result key '", key, "' is neither an int nor 'default'"));
            }
        }
    }

    void _args(const std::string& where, const json& call, FsmCall& out) {
        auto args = call.find("args");
        if (args == call.end()) return;
        if (!args->is_array()) {
            _err(where, "'args' must be an array");
            return;
        }
        for (size_t i = 0; i < args->size(); ++i) {
            // A bad argument is skipped, which would shift the ones after it, but its error
            // already keeps the graph from being used.
            if (auto v = _value(where, (*args)[i], Str("argument ", i))) out.args.push_back(std::move(*v));
        }
    }

    // Reads one entry of 'actions'. It first finds the single key that names the kind, then
    // rejects keys that kind does not take, then fills the fields that kind uses.
    void _action(const std::string& where, const json& a, FsmAction& out) {
        static const std::set<std::string> kKinds = {
            "call", "send", "set", "waitSeconds", "waitRealSeconds", "waitFrames", "action"};
        if (!a.is_object()) {
            _err(where, "must be an object");
            return;
        }
        std::string kind;
        for (const auto& [key, value] : a.items()) {
            // Other keys are passed over here because which of them are allowed depends on the
            // kind; allowOnly judges them once it is known.
            if (!kKinds.count(key)) continue;
            if (!kind.empty()) {
                _err(where, Str("has both '", kind, "' and '", key, "'; one action per entry"));
                return;
            }
            kind = key;
        }
        if (kind.empty()) {
            _err(where, "needs one of call, send, set, waitSeconds, waitRealSeconds, waitFrames, action");
            return;
        }
        // Captures kind by reference and so may be called only after the loop above has settled
        // it. A call with "arg" in place of "args" is reported here.
        auto allowOnly = [&](std::initializer_list<const char*> extra) {
            for (const auto& [key, value] : a.items()) {
                if (key == kind) continue;
                bool ok = false;
                for (const char* e : extra) ok = ok || key == e;
                if (!ok) _err(where, Str("('", kind, "') has unknown key '", key, "'"));
            }
        };
        if (kind == "call") {
            allowOnly({"args", "result"});
            out.kind = FsmActionKind::Call;
            if (!a["call"].is_string()) {
                _err(where, "'call' must name a command");
                return;
            }
            out.call.command = a["call"].get<std::string>();
            _args(where, a, out.call);
            if (a.contains("result")) _results(where, a["result"], out.call.result);
            // Checked after the arguments and results, so an unknown command does not hide
            // mistakes in those.
            _command(where, out.call.command, a.contains("result"));
        } else if (kind == "send") {
            allowOnly({"arg"});
            out.kind = FsmActionKind::Send;
            if (!a["send"].is_string()) {
                _err(where, "'send' must name an event");
                return;
            }
            out.name = a["send"].get<std::string>();
            // Without 'arg' the event carries an empty string, the same as an event with no
            // argument.
            out.value.literal = std::string();
            if (a.contains("arg")) {
                if (auto v = _value(where, a["arg"], "event argument")) out.value = std::move(*v);
            }
        } else if (kind == "set") {
            allowOnly({"value"});
            out.kind = FsmActionKind::Set;
            // The type test comes first because get<std::string>() throws on anything but a
            // string.
            if (!a["set"].is_string() || !graph_->variables_.count(a["set"].get<std::string>())) {
                _err(where, Str("'set' must name a declared variable, not ", a["set"].dump()));
                return;
            }
            out.name = a["set"].get<std::string>();
            if (!a.contains("value")) {
                _err(where, "'set' needs a 'value'");
                return;
            }
            if (auto v = _value(where, a["value"], "value")) out.value = std::move(*v);
        } else if (kind == "action") {
            allowOnly({"params", "agent"});
            out.kind = FsmActionKind::Custom;
            if (!a["action"].is_string()) {
                _err(where, "'action' must name an action kind");
                return;
            }
            out.name = a["action"].get<std::string>();
            if (auto it = a.find("agent"); it != a.end()) {
                if (!it->is_string() || it->get<std::string>().empty()) {
                    _err(where, "'agent' must be a path below the graph's object");
                    return;
                }
                out.agent = it->get<std::string>();
            }
            // The key is tested before it is read, since reading an absent key from a const JSON
            // object is undefined. Missing params become {}, so factories are handed an object in
            // either case.
            const json params = a.contains("params") ? a["params"] : json::object();
            if (!params.is_object()) {
                _err(where, "'params' must be an object");
                return;
            }
            std::string error;
            // Runs the factory now and keeps its Maker in the action. Bad params therefore fail
            // the load, and registering the kind again later does not touch this graph.
            out.make = FsmActions::Prepare(out.name, params, error);
            if (!out.make) _err(where, error);
        } else {
            allowOnly({});
            out.kind = kind == "waitSeconds"       ? FsmActionKind::WaitSeconds
                       : kind == "waitRealSeconds" ? FsmActionKind::WaitRealSeconds
                                                   : FsmActionKind::WaitFrames;
            // out.kind must be set by now, as it decides whether the amount is checked as frames
            // or seconds.
            if (auto v = _amount(where, a[kind], out.kind == FsmActionKind::WaitFrames))
                out.value = std::move(*v);
        }
    }

    // Fills one state whose name the first pass has already stored. A wrong shape in one section
    // is recorded and the next section is still read.
    void _state(FsmState& s, const json& j) {
        const std::string where = Str("state '", s.name, "'");
        if (!j.is_object()) {
            _err(where, "must be an object");
            return;
        }
        for (const auto& [key, value] : j.items()) {
            if (key != "actions" && key != "on" && key != "poll" && key != "result" && key != "finished") {
                _err(where, Str("has unknown key '", key, "'"));
            }
        }
        if (auto it = j.find("actions"); it != j.end()) {
            if (!it->is_array()) {
                _err(where, "'actions' must be an array");
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    FsmAction a;
                    // The action's position, counted from 0, becomes part of the location in its
                    // messages.
                    _action(Str(where, " action ", i), (*it)[i], a);
                    s.actions.push_back(std::move(a));
                }
            }
        }
        if (auto it = j.find("on"); it != j.end()) {
            if (!it->is_object()) {
                _err(where, "'on' must be an object of event: state");
            } else {
                for (const auto& [event, target] : it->items()) {
                    int t = _target(where, target, Str("event '", event, "'"));
                    if (t >= 0) s.on.emplace(event, t);
                }
            }
        }
        // Kept outside an if because both 'result' and 'finished' below depend on whether the
        // state polls.
        auto poll = j.find("poll");
        if (poll != j.end()) {
            FsmCall call;
            if (poll->is_string()) {
                call.command = poll->get<std::string>();
            } else if (poll->is_object() && poll->contains("call") && (*poll)["call"].is_string()) {
                for (const auto& [key, value] : poll->items()) {
                    if (key != "call" && key != "args")
                        _err(where, Str("'poll' has unknown key '", key, "'"));
                }
                call.command = (*poll)["call"].get<std::string>();
                _args(where, *poll, call);
            } else {
                _err(where, "'poll' must be a command name or {\"call\": name, \"args\": [...]}");
            }
            // On a state, 'result' routes the poll command's result; for a call action the same
            // key sits inside the action.
            if (j.contains("result")) _results(where, j["result"], call.result);
            if (!call.command.empty()) _command(where, call.command, j.contains("result"));
            s.poll = std::move(call);
        } else if (j.contains("result")) {
            _err(where, "has 'result' without 'poll' (a call's results go on the call action)");
        }
        if (auto it = j.find("finished"); it != j.end()) {
            // Only one way of leaving on its own is allowed: a polling state is left by a result
            // or an event, so a 'finished' target could never be taken.
            if (poll != j.end()) {
                _err(where, "has both 'poll' and 'finished'; a polling state never finishes");
            } else {
                s.finished = _target(where, *it, "'finished'");
            }
        }
    }

    // The loader refers to the caller's JSON and name without copying them, so both must outlive
    // Run().
    const json& j_;
    std::string_view fallbackName_;
    // Borrowed from the shared pointer local to Run(), which owns the graph while the helpers fill
    // it.
    FsmGraph* graph_ = nullptr;
    std::vector<std::string> errors_;
};

FsmLoadResult FsmGraph::Load(const nlohmann::json& j, std::string_view name) {
    // A new loader for every load, because errors_ is never cleared and would carry over into a
    // second Run().
    return FsmGraphLoader(j, name).Run();
}

FsmLoadResult FsmGraph::Parse(std::string_view text, std::string_view name) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        FsmLoadResult r;
        r.error = Str("graph '", name, "' is not valid JSON: ", e.what());
        return r;
    }
    return Load(j, name);
}

FsmLoadResult FsmGraph::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FsmLoadResult r;
        r.error = Str("graph file '", path.string(), "' cannot be read");
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The file name without its extension is the fallback name: graphs/title.json loads as "title"
    // unless the document names itself.
    return Parse(text.str(), path.stem().string());
}

// Lists the commands that are missing from the registry now, one line per use, or returns "" when
// all are there. Useful after a load because a command may have been unregistered since. It does
// not look again at whether a routed command returns a result.
std::string FsmGraph::CheckCommands() const {
    std::string out;
    auto check = [&](const FsmState& s, const FsmCall& c) {
        if (FsmCommands::Has(c.command)) return;
        if (!out.empty()) out += "\n";
        out += Str("graph '", name_, "' state '", s.name, "' names unknown command '", c.command,
                   "'; registered: ", FsmCommands::NameList());
    };
    for (const auto& s : states_) {
        for (const auto& a : s.actions) {
            // Custom actions need no check here, as they hold their own Maker and no longer depend
            // on their registry.
            if (a.kind == FsmActionKind::Call) check(s, a.call);
        }
        if (s.poll) check(s, *s.poll);
    }
    return out;
}

}  // namespace engine
