// Following the hook object on screen.
#include "ui/SyncCanvas3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/RectTransform.h"

namespace TamselPuzzle {

// Maps the hook object's viewport point to this element's anchored position each update, and
// leaves it alone when an object or component is missing. On a 2560x1440 screen the point (0.5,
// 0.5) gives 1080 / 1440 * 0.5 * 2560 = 960 and 540.
void SyncCanvas3D::Update() {
    if (!hookObject || !cameraObject) return;
    auto* cam = cameraObject->GetComponent<engine::Camera>();
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!cam || !rect) return;
    const glm::vec3 v = cam->WorldToViewportPoint(hookObject->transform()->position());
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    rect->anchoredPosition = {screenHeight / h * v.x * w, v.y * screenHeight};
}

}  // namespace TamselPuzzle
