// A UI element that draws something (an image, a text) and can take the pointer.
//
// A graphic is hit where its rectangle is, when `raycastTarget` is set, it is enabled and its object
// is active; its colour's alpha does not matter for hits. It draws with its colour, times the alpha of
// the canvas groups above it.
#pragma once

#include <imgui.h>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Graphic : public Component {
  public:
    glm::vec4 color{1.f};
    bool raycastTarget = true;

    // Where drawing goes: ImGui's draw list and the map from canvas units to its points (y down).
    struct DrawContext {
        ImDrawList* list = nullptr;
        float pointsPerUnit = 1.f;
        float screenHeight = 0.f;  // ImGui points
        ImVec2 ToScreen(glm::vec2 p) const {
            return {p.x * pointsPerUnit, screenHeight - p.y * pointsPerUnit};
        }
        ImU32 Color(glm::vec4 c, float alpha) const;
    };
    // Draws into `rect` (canvas units); `alpha` is the canvas groups' alpha. Needs an ImGui frame.
    virtual void Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const = 0;
};

}  // namespace engine::ui
