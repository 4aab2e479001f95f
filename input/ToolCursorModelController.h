// The chosen tool's model at the pointer: turned to the tool direction (or to the direction hint over a
// track), with a small scale pop and a valid/not-valid look by whether the tool may act on the hovered
// block. The static operations do nothing without an instance; ToolValid is read by the wheel rule.
#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class ToolCursorModelController : public engine::Component {
  public:
    static inline ToolCursorModelController* _inst = nullptr;
    static inline bool ToolValid = false;

    // The two looks of the model: drawn in the profile's tint while the highlight is on.
    glm::vec4 profileToolValid{0.2f, 1.f, 0.3f, 1.f};
    glm::vec4 profileToolNotValid{1.f, 0.2f, 0.15f, 1.f};
    static constexpr glm::vec4 PlainTint{0.92f, 0.86f, 0.74f, 1.f};

    // Child models by tool name; the active one is the tool's.
    std::map<std::string, engine::GameObject*> _models;
    std::string currentModel;
    glm::vec4 _profile{0.f};
    bool _highlightOn = false;

    // The cursor object with one small model per tool name, under parent, hidden; built from the world's
    // meshes.
    static ToolCursorModelController* Build(engine::Transform* parent);

    // The tint the model is drawn in now.
    glm::vec4 CurrentTint() const { return _highlightOn ? _profile : PlainTint; }
    void LoadProfile(const glm::vec4& profile);
    void SetHighlight(bool on);

    void Awake() override;
    void OnDestroy() override;

    static void SetVisible(bool state);
    static void SwitchModel(const std::string& toolName);
    static void UpdateModel(int direction);
    static void UpdateTouch(engine::GameObject* blockObject);
};

}  // namespace TamselPuzzle
