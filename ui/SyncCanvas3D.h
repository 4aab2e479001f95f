// Keeps a UI element over a 3D object: its anchored position is the object's viewport point in a frame
// `screenHeight` units high with the screen's aspect.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace TamselPuzzle {

class SyncCanvas3D : public engine::Component {
  public:
    engine::GameObject* hookObject = nullptr;
    engine::GameObject* cameraObject = nullptr;
    float screenWidth = 1920.f;  // kept for the layout; the frame follows the screen's aspect
    float screenHeight = 1080.f;

    void Update() override;
};

}  // namespace TamselPuzzle
