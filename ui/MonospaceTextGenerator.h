// A layout estimate without a font: narrow characters are half the font size wide, wide (CJK,
// full-width) characters the full size; lines break at a line feed and before a character that would
// cross the right edge. Markup tags of rich text take no room and are never split.
#pragma once

#include "ui/ITextGenerator.h"

namespace TamselPuzzle {

class MonospaceTextGenerator : public ITextGenerator {
  public:
    std::vector<int> LineStarts(const std::string& utf8, const Settings& settings) override;
    static bool IsWide(wchar_t c);
};

}  // namespace TamselPuzzle
