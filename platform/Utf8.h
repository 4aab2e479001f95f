// UTF-8 text to and from wide text of one code point per element (wchar_t holds 32 bits here), for
// the code that counts, matches or masks characters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace TamselPuzzle {

class Utf8 {
  public:
    static_assert(sizeof(wchar_t) == 4, "wide text holds one code point per element");
    // A byte that starts no valid sequence becomes U+FFFD.
    static std::wstring ToWide(std::string_view text);
    static std::string FromWide(std::wstring_view text);
};

}  // namespace TamselPuzzle
