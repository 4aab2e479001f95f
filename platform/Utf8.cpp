// UTF-8 conversion.
#include "platform/Utf8.h"

namespace TamselPuzzle {

// Decodes one UTF-8 sequence per pass. The lead byte fixes the number of continuation bytes, and a
// bad or cut-off sequence costs one input byte, so decoding resumes at the very next byte: E4 41
// 42 gives U+FFFD, A, B.
std::wstring Utf8::ToWide(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        // Also catches a sequence cut off by the end of the text, before the inner loop would read
        // past it. E4 B8 alone gives two U+FFFD, one for each byte.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(L'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E4 B8 AD, extra is 2 and the mask
        // 0x0F, so cp goes 0x4, 0x138, 0x4E2D.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(L'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
    return out;
}

std::string Utf8::FromWide(std::wstring_view w) {
    std::string out;
    out.reserve(w.size());
    for (wchar_t wc : w) {
        auto cp = static_cast<char32_t>(wc);
        // Surrogates and values above 0x10FFFF have no UTF-8 form, so they are written as U+FFFD,
        // the bytes EF BF BD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace TamselPuzzle
