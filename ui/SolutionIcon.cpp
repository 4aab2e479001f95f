// The world-space mark of an object in the solution.
#include "ui/SolutionIcon.h"

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "levels/GameSceneManager.h"

namespace TamselPuzzle {

void SolutionIcon::SetVisible(bool state) {
    gameObject()->SetActive(state);
}

bool SolutionIcon::IsShown() const {
    return gameObject()->activeSelf();
}

void SolutionIcon::Update() {
    // The mark takes the camera's own forward direction instead of turning towards the camera's
    // position, so marks all over the view stay parallel to one another. Without a current camera
    // it keeps its last rotation.
    if (engine::Camera* cam = GameSceneManager::CurrentCamera) {
        const glm::vec3 forward = cam->transform()->forward();
        transform()->LookAt(transform()->position() + forward);
    }
    using engine::Input;
    using engine::KeyCode;
    // Only the left Ctrl and Shift count, and they must already be held when Q goes down.
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKey(KeyCode::LeftShift) &&
        Input::GetKeyDown(KeyCode::Q))
        Hide();
}

}  // namespace TamselPuzzle
