// A brush: its colour, its texture (an asset name; empty: the shader's round mark) and its size in pixels.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace TamselPuzzle {

struct BrushConfig {
    glm::vec4 Color{0.f, 0.f, 0.f, 1.f};
    std::string Brush;
    float BrushSize = 1.f;

    static BrushConfig DefaultConfig() { return {}; }
    bool operator==(const BrushConfig&) const = default;
};

}  // namespace TamselPuzzle
