// Where text sits in its rectangle, and where a layout group puts its children.
#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions of the free room: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline glm::vec2 AnchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine::ui
