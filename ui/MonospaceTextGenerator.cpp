// Monospace line layout.
#include "ui/MonospaceTextGenerator.h"

#include <regex>

#include "platform/Utf8.h"

namespace TamselPuzzle {

// The ranges include both ends. Curly quotes count as wide too, although they lie outside the
// ranges.
bool MonospaceTextGenerator::IsWide(wchar_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019;
}

// The results are indices into the wide string, not UTF-8 byte offsets, and they count the
// characters of skipped tags. The first is 0, so an empty text still has one line.
std::vector<int> MonospaceTextGenerator::LineStarts(const std::string& utf8, const Settings& settings) {
    static const std::wregex kTag(LR"(^</?(color|b|i|size)(=[^<>]*)?>)");
    const std::wstring text = Utf8::ToWide(utf8);
    std::vector<int> starts{0};
    float x = 0.f;
    bool lineEmpty = true;
    for (std::size_t i = 0; i < text.size();) {
        if (settings.richText && text[i] == L'<') {
            std::wsmatch m;
            // Only 64 characters are searched; a longer tag is measured as ordinary text.
            const std::wstring rest = text.substr(i, 64);
            if (std::regex_search(rest, m, kTag)) {
                i += static_cast<std::size_t>(m.length(0));
                continue;
            }
        }
        const wchar_t c = text[i];
        if (c == L'\n') {
            starts.push_back(static_cast<int>(i + 1));
            x = 0.f;
            lineEmpty = true;
            ++i;
            continue;
        }
        const float w = settings.fontSize * (IsWide(c) ? 1.f : 0.5f);
        // With font size 20 and width 50, two wide characters reach 40 and the third, at 60,
        // starts a new line. The lineEmpty test lets a character wider than the line stand alone
        // instead of breaking before it.
        if (!lineEmpty && x + w > settings.width) {
            starts.push_back(static_cast<int>(i));
            x = 0.f;
        }
        x += w;
        lineEmpty = false;
        ++i;
    }
    return starts;
}

}  // namespace TamselPuzzle
