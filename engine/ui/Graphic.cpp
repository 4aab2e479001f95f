// Colour conversion for drawing graphics.
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

ImU32 Graphic::DrawContext::Color(glm::vec4 c, float alpha) const {
    const glm::vec4 k = glm::clamp(glm::vec4(c.x, c.y, c.z, c.w * alpha), 0.f, 1.f);
    return ImGui::ColorConvertFloat4ToU32({k.x, k.y, k.z, k.w});
}

}  // namespace engine::ui
