// The mouse control hint ("Control Hint"): how the chosen tool is used, placing or clicking.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/objects/ToolType.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class ControlHint : public engine::Component {
  public:
    static constexpr const char* kViewName = "Control Hint";
    static inline ControlHint* _inst = nullptr;
    engine::Ref<engine::GameObject> mousePlacingInfo, mouseClickInfo;

    static ControlHint* Build(engine::GameObject* canvas);
    void OnDestroy() override;

    static void OnMouseToolChanged(ToolType tool);
    static void Show(bool instantAction);
    static void Hide(bool instantAction);
};

}  // namespace TamselPuzzle
