// Keeps a UI element over a 3D object: its anchored position is the object's viewport point in a frame
// `screenHeight` units high with the screen's aspect.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace TamselPuzzle {

class SyncCanvas3D : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hookObject;
    engine::Ref<engine::GameObject> cameraObject;
    float screenWidth = 1920.f;  // kept for the layout; the frame follows the screen's aspect
    float screenHeight = 1080.f;

    void Update() override;
};

}  // namespace TamselPuzzle
