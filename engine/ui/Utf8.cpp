// UTF-8 decoding for UI text.
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {
// Bytes of the sequence starting at `i` (1 for a malformed or cut-off one), and its code point.
std::size_t Next(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0 is one byte, 110 two, 1110 three, 11110 four. A
    // continuation byte (10...) fits none and yields 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    // The shift leaves the lead byte's payload bits: for n = 3 the mask is 0x0F. E2 82 AC goes
    // from 0x2 to 0x82 to 0x20AC.
    cp = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            cp = 0xFFFD;
            // One byte is consumed, not n, so a valid character right after a broken lead byte is
            // still decoded.
            return 1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    return n;
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        i += Next(text, i, cp);
        out.push_back(cp);
    }
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size(); ++count) i += Next(text, i, cp);
    return count;
}

std::string Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    char32_t cp = 0;
    // The offset i moves by whole sequences, so the cut cannot split one; a count beyond the end
    // gives the full text.
    for (std::size_t k = 0; k < count && i < text.size(); ++k) i += Next(text, i, cp);
    return std::string(text.substr(0, i));
}

void Utf8::PopBack(std::string& text) {
    const std::size_t n = Length(text);
    // n is unsigned, so zero is caught before n - 1 would wrap.
    if (n > 0) text = Prefix(text, n - 1);
}

// Malformed bytes do not survive Decode followed by Encode: each comes back as U+FFFD, the three
// bytes EF BF BD.
std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte carries the top bits and each following byte six more: 0xE9 becomes C3
            // A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace engine::ui
