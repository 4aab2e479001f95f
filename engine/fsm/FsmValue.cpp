// Conversions of graph values.
#include "engine/fsm/FsmValue.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// Converts between JSON literals, typed graph values and printable text. Each alternative of the
// variant keeps its own type: 3 becomes an int, 3.0 a float. Null, arrays, objects and integers
// outside int give none instead of a value.
std::optional<FsmValue> FsmValueFromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return FsmValue(j.get<bool>());
    if (j.is_number_integer()) {
        // Out-of-range integers would wrap silently; refuse them instead.
        if (j.is_number_unsigned()) {
            // The JSON library reports unsigned numbers as integers too, so 3000000000 arrives
            // here and is refused, being above 2147483647.
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return FsmValue(static_cast<int>(u));
        }
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return FsmValue(static_cast<int>(i));
    }
    if (j.is_number_float()) return FsmValue(j.get<float>());
    if (j.is_string()) return FsmValue(j.get<std::string>());
    return std::nullopt;
}

std::string FsmValueToString(const FsmValue& v) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Str(f); }
        // Quoted so that the string "3" and the int 3 look different in a log.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(Visitor{}, v);
}

const char* FsmValueTypeName(const FsmValue& v) {
    // Indexed by the variant's index(), so the order must match the alternatives of FsmValue.
    static constexpr const char* kNames[] = {"bool", "int", "float", "string"};
    return kNames[v.index()];
}

}  // namespace engine
