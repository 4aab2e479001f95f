// The chosen tool's model at the pointer: turned to the tool direction (or to the direction hint over a
// track), with a small scale pop and a valid/not-valid look by whether the tool may act on the hovered
// block. The static operations do nothing without an instance; ToolValid is read by the wheel rule.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class ToolCursorModelController : public engine::Component {
  public:
    static inline ToolCursorModelController* _inst = nullptr;
    static inline bool ToolValid = false;

    // Child models by tool name; the active one is the tool's.
    std::map<std::string, engine::GameObject*> _models;
    std::string currentModel;

    void Awake() override;
    void OnDestroy() override;

    static void SetVisible(bool state);
    static void SwitchModel(const std::string& toolName);
    static void UpdateModel(int direction);
    static void UpdateTouch(engine::GameObject* blockObject);
};

}  // namespace TamselPuzzle
