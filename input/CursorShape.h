// The cursor images, drawn in code: an arrow with a small coloured sign per cursor type, as triangles on
// a 32-pixel square (y down, hot spot at the arrow's tip). The same triangles make the system cursor's
// image and the software cursor that stands in for it under button control.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/io/Image.h"
#include "input/CursorType.h"

namespace TamselPuzzle {

class CursorShape {
  public:
    static constexpr int Size = 32;
    struct Triangle {
        glm::vec2 a, b, c;
        glm::vec4 color;
    };
    // The arrow first, then the type's sign.
    static std::vector<Triangle> Triangles(CursorType type);
    static glm::ivec2 HotSpot(CursorType type);
    // RGBA, rows top first, a dark rim around the shape.
    static engine::Image Render(CursorType type);
};

}  // namespace TamselPuzzle
