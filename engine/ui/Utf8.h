// UTF-8 helpers for UI text: code point counts and cuts on code point boundaries.
// Malformed bytes count as one code point each, so a cut never loops or reads past the end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

class Utf8 {
  public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static std::size_t Length(std::string_view text);
    // The first `count` code points.
    static std::string Prefix(std::string_view text, std::size_t count);
    // Removes the last code point; nothing for an empty string.
    static void PopBack(std::string& text);
};

}  // namespace engine::ui
