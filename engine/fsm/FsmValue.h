// The values a graph holds in its variables and passes to commands: bool, int, float or string.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using FsmValue = std::variant<bool, int, float, std::string>;

// A JSON literal as a value: true/false, an integer (within int), a number, a string; none otherwise.
std::optional<FsmValue> FsmValueFromJson(const nlohmann::json& j);
// For log lines and messages: 3, 0.5, true, "text".
std::string FsmValueToString(const FsmValue& v);
// "bool", "int", "float", "string".
const char* FsmValueTypeName(const FsmValue& v);

}  // namespace engine
