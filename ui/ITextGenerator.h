// Lays a text out in a rectangle and tells where each line begins: what line breaking needs of a text
// layout. A real font layout or the monospace estimate serve alike.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

class ITextGenerator {
  public:
    struct Settings {
        float width = 0.f;  // of the rectangle; lines wrap at it
        float height = 0.f;
        float fontSize = 14.f;
        bool richText = true;  // markup tags take no room
    };

    virtual ~ITextGenerator() = default;
    // Code-point index of the first character of each laid-out line, in order (the first is 0).
    virtual std::vector<int> LineStarts(const std::string& utf8, const Settings& settings) = 0;
};

}  // namespace TamselPuzzle
