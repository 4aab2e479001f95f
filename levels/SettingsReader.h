// Typed reads that the settings assets need beyond engine::Json::Reader: colours ("#RRGGBB" or
// "#RRGGBBAA"), lists of colours and strings, and enumerations by value name. Errors go to the
// reader's own list, so they name the file and the field like every other read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/data/Json.h"

namespace TamselPuzzle {

class SettingsReader {
  public:
    // "#RRGGBB" or "#RRGGBBAA" as 0..1 channels; anything else is none.
    static std::optional<glm::vec4> ParseColor(std::string_view text);

    static glm::vec4 Color(engine::Json::Reader& r, std::string_view field, glm::vec4 def);
    // Missing: empty. Elements of the wrong kind are left out with an error.
    static std::vector<glm::vec4> ColorList(engine::Json::Reader& r, std::string_view field);
    static std::vector<std::string> StringList(engine::Json::Reader& r, std::string_view field);
    static std::vector<int> IntList(engine::Json::Reader& r, std::string_view field);

    // An enumeration written as its value name; an unknown name is an error listing the names.
    template <typename E>
    static E Enum(engine::Json::Reader& r, std::string_view field, E def,
                  std::span<const std::pair<std::string_view, E>> names) {
        if (!r.Has(field)) return def;
        std::string text = r.String(field, "\x01");
        if (text == "\x01") return def;  // wrong type, recorded by String
        for (const auto& [name, value] : names)
            if (name == text) return value;
        std::string kind = "one of";
        for (const auto& entry : names) kind += " " + std::string(entry.first);
        r.Invalid(field, kind);
        return def;
    }
};

}  // namespace TamselPuzzle
