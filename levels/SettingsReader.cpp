// Colour and list reads of the settings assets.
#include "levels/SettingsReader.h"

#include "engine/core/Log.h"

namespace TamselPuzzle {

namespace {
// Turns JSON strings and arrays into colours and lists, and reports bad input to the reader. Color
// and ColorList share ParseColor, which reads digit pairs through HexDigit. A bad single colour
// falls back to the caller's default, while a bad list element is reported by its index and left
// out, so a returned list can be shorter than the array.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<glm::vec4> SettingsReader::ParseColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and stays so for the 7-character form. "#FF8000" runs i from 0 to 2 and
    // gives 1, 128 / 255 = 0.502 and 0; with 9 characters i = 3 fills alpha.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

glm::vec4 SettingsReader::Color(engine::Json::Reader& r, std::string_view field, glm::vec4 def) {
    // A missing field is no error; only a present one that does not parse is reported.
    if (!r.Has(field)) return def;
    std::string text = r.String(field, "");
    auto c = ParseColor(text);
    if (c) return *c;
    r.Invalid(field, "colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return def;
}

std::vector<glm::vec4> SettingsReader::ColorList(engine::Json::Reader& r, std::string_view field) {
    std::vector<glm::vec4> out;
    const auto* a = r.Array(field);
    if (!a) return out;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& v = (*a)[i];
        auto c = v.is_string() ? ParseColor(v.get<std::string>()) : std::nullopt;
        if (c) {
            out.push_back(*c);
        } else {
            // The index counts positions in the array, not the entries kept in out.
            r.Invalid(engine::Str(field, "[", i, "]"), "colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
    }
    return out;
}

std::vector<std::string> SettingsReader::StringList(engine::Json::Reader& r, std::string_view field) {
    std::vector<std::string> out;
    const auto* a = r.Array(field);
    if (!a) return out;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& v = (*a)[i];
        if (v.is_string()) {
            out.push_back(v.get<std::string>());
        } else {
            r.Invalid(engine::Str(field, "[", i, "]"), "string");
        }
    }
    return out;
}

std::vector<int> SettingsReader::IntList(engine::Json::Reader& r, std::string_view field) {
    std::vector<int> out;
    const auto* a = r.Array(field);
    if (!a) return out;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& v = (*a)[i];
        // A number written as 2.0 is not an integer to the JSON library, so it is reported and
        // left out.
        if (v.is_number_integer()) {
            out.push_back(v.get<int>());
        } else {
            r.Invalid(engine::Str(field, "[", i, "]"), "integer");
        }
    }
    return out;
}

}  // namespace TamselPuzzle
