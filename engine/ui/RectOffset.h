// Padding inside a layout group's rectangle, in canvas units.
#pragma once

namespace engine::ui {

struct RectOffset {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

}  // namespace engine::ui
