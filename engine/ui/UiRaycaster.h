// A source of UI hits at a screen point (a canvas's hit test). Every enabled raycaster takes part in the
// event system's RaycastAll.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

struct UiRaycastResult {
    GameObject* gameObject = nullptr;
    float depth = 0.f;  // higher is drawn on top
};

class UiRaycaster : public Component {
  public:
    // Appends the elements under the screen point (pixels, y from the bottom).
    virtual void Raycast(const glm::vec2& screenPos, std::vector<UiRaycastResult>& results) const = 0;

    // Enabled raycasters on active objects, in the order they were enabled.
    static const std::vector<UiRaycaster*>& all();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
