// One stroke: the brush it was drawn with and its segments in drawing order, kept so that the picture
// can be drawn again without the last stroke.
#pragma once

#include <vector>

#include "ui/drawing/BrushConfig.h"
#include "ui/drawing/Segment.h"

namespace TamselPuzzle {

class DrawCommand {
  public:
    BrushConfig brushConfig;

    void AddSegment(glm::vec2 startPos, glm::vec2 endPos) { _segments.push_back({startPos, endPos}); }
    const std::vector<Segment>& Segments() const { return _segments; }
    auto begin() const { return _segments.begin(); }
    auto end() const { return _segments.end(); }

  private:
    std::vector<Segment> _segments;
};

}  // namespace TamselPuzzle
