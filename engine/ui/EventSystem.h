// The UI event system of a scene: UI hits at a screen point from every raycaster, the pointer-over-UI
// test, click execution up an element's parents, and the input source it reads the pointer from.
//
//   if (auto* es = EventSystem::current(); es && es->IsPointerOverGameObject()) return;
//   auto hits = es->RaycastAll(pos);                 // top-most first
//   if (!hits.empty()) es->ExecutePointerClick(hits[0].gameObject);
//
// The input override, when one is installed, replaces the device input as the pointer source; it must
// outlive its installation or uninstall itself (SetInputOverride(nullptr)). Main thread only.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class BaseInput;
class GameObject;

class EventSystem : public Component {
  public:
    // The first enabled event system; null when none.
    static EventSystem* current();

    void SetInputOverride(BaseInput* input) { inputOverride_ = input; }
    BaseInput* inputOverride() const { return inputOverride_; }
    // The pointer as the UI sees it: the override's position, else the device's.
    glm::vec2 pointerPosition() const;

    // Every hit of every raycaster at the screen point, top-most first (equal depths keep raycaster order).
    std::vector<UiRaycastResult> RaycastAll(const glm::vec2& screenPos) const;
    // The pointer is over a UI element.
    bool IsPointerOverGameObject() const;
    // The touch with this finger id is over a UI element; false when no such touch exists.
    bool IsPointerOverGameObject(int fingerId) const;
    // Runs the click handler of the object or of its nearest parent that has one; false when none has.
    static bool ExecutePointerClick(GameObject* target);

    void OnEnable() override;
    void OnDisable() override;

  private:
    BaseInput* inputOverride_ = nullptr;
};

}  // namespace engine
