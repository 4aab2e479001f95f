// Carries the tool cursor model over the map: for the mouse it follows the hovered block (the block-adding
// tools also follow the floor cell under the pointer); the touch one is placed by the touch control.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class HoverModel : public engine::Component {
  public:
    enum class HoverModelType { Mouse = 0, Touch = 1 };

    HoverModelType type = HoverModelType::Mouse;
    engine::GameObject* toolModelObject = nullptr;

    void Update() override;
    void MoveToBlockObject(engine::GameObject* obj);
    // Whether the tool model shows this frame: tool mode, no run, pointer off the UI, camera still.
    static bool ToolModelShown();
};

}  // namespace TamselPuzzle
