// Argument access for graph commands.
#include "engine/fsm/FsmContext.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

// Gives graph commands checked access to their arguments and to the graph's variables. The typed
// accessors fetch through this function, which rejects an index past the end, then test the
// value's type and hand a mismatch to WrongType; both throw std::invalid_argument. Var and SetVar
// work on the caller's variable map by reference, so writes outlive the context.
const FsmValue& FsmContext::_arg(std::size_t i, const char* wanted) const {
    if (i >= args_.size()) {
        throw std::invalid_argument(
            Str("argument ", i, " (", wanted, ") missing; the graph passes ", args_.size()));
    }
    return args_[i];
}

namespace {
// Being noreturn lets the accessors end with this call and no return statement.
[[noreturn]] void WrongType(std::size_t i, const char* wanted, const FsmValue& v) {
    throw std::invalid_argument(Str("argument ", i, " should be ", wanted, ", the graph passes ",
                                    FsmValueTypeName(v), " ", FsmValueToString(v)));
}
}  // namespace

bool FsmContext::BoolArg(std::size_t i) const {
    const FsmValue& v = _arg(i, "bool");
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    WrongType(i, "bool", v);
}

int FsmContext::IntArg(std::size_t i) const {
    const FsmValue& v = _arg(i, "int");
    if (const int* n = std::get_if<int>(&v)) return *n;
    WrongType(i, "int", v);
}

float FsmContext::FloatArg(std::size_t i) const {
    const FsmValue& v = _arg(i, "float");
    if (const float* f = std::get_if<float>(&v)) return *f;
    // Large ints are rounded: 16777217 becomes 16777216.
    if (const int* n = std::get_if<int>(&v)) return static_cast<float>(*n);
    WrongType(i, "float", v);
}

const std::string& FsmContext::StringArg(std::size_t i) const {
    const FsmValue& v = _arg(i, "string");
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    WrongType(i, "string", v);
}

const FsmValue* FsmContext::Var(std::string_view name) const {
    auto it = variables_.find(name);
    // The pointer stays good while other variables are added, since map entries do not move.
    return it == variables_.end() ? nullptr : &it->second;
}

void FsmContext::SetVar(std::string_view name, FsmValue value) {
    auto it = variables_.find(name);
    if (it == variables_.end()) {
        variables_.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace engine
