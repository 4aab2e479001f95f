// The on-screen touch point marker: follows a held pointer or finger (UI units of a 1080-high frame) and
// shows a ring while a press is held ("isHolding" on its animator). The static operations do nothing
// without an instance.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace TamselPuzzle {

class TouchPointCursor : public engine::Component {
  public:
    static inline TouchPointCursor* _inst = nullptr;
    static constexpr const char* IsHolding = "isHolding";

    engine::ui::RectTransform* _rect = nullptr;
    engine::Animator* _anim = nullptr;
    // The ring shown while holding; a child of the marker.
    engine::GameObject* ring = nullptr;

    // The marker on `canvas`: a ring of dots drawn in code, hidden until a press.
    static TouchPointCursor* Build(engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Begin(glm::vec2 pos);
    static void End();
    static void SetTouchPoint(glm::vec2 pos);
    static bool Holding();

  private:
    void _showHolding(bool on);
    int _listener = 0;
};

}  // namespace TamselPuzzle
