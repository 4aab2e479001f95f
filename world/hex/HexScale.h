// The size of a hex cell and the spacing of cell centres it gives.
#pragma once

#include <glm/vec2.hpp>

namespace HexMapTools {

struct HexScale {
    static constexpr float InnerRadius = 0.4330127f;  // sqrt(3) / 4
    static constexpr float OuterRadius = 0.5f;

    glm::vec2 scale{1.0f, 1.0f};

    HexScale() = default;
    explicit HexScale(glm::vec2 s) : scale(s) {}

    // Spacing of cell centres along a row (x) and between rows (y).
    glm::vec2 Distance() const { return {scale.x * 2.0f * InnerRadius, scale.y * 1.5f * OuterRadius}; }
};

}  // namespace HexMapTools
