// The UI event system of a scene: UI hits at a screen point from every raycaster, the pointer-over-UI
// test, click execution up an element's parents, pointer events for the UI tree (press, release, click,
// drag, hover, wheel), the selected (focused) element, and the input source it reads the pointer from.
//
//   if (auto* es = EventSystem::current(); es && es->IsPointerOverGameObject()) return;
//   auto hits = es->RaycastAll(pos);                 // top-most first
//   if (!hits.empty()) es->ExecutePointerClick(hits[0].gameObject);
//   es->Click({640.f, 360.f});                       // a press and release there, as the mouse would
//
// Pointer events: each frame with `sendPointerEvents` set, the current event system reads the pointer
// and the left button from its input source and the wheel from Input, and runs ProcessPointer. Every
// event goes to the nearest object, from the top-most hit upwards, that has a handler for it
// (IPointer*Handler, I*DragHandler, IScrollHandler). A press selects the nearest ISelectHandler there
// (or nothing); a click is a release over the object that took the press, and a drag (the pointer
// moving `dragThreshold` pixels from the press) cancels it. Enter and exit go to every object whose
// subtree the pointer comes into or leaves. Objects destroyed meanwhile simply drop out.
//
// The input override, when one is installed, replaces the device input as the pointer source; it must
// outlive its installation or uninstall itself (SetInputOverride(nullptr)). Main thread only.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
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

    // One frame of the pointer: where it is, the left button's edges, the wheel.
    struct PointerFrame {
        glm::vec2 position{0.f};
        bool pressed = false;   // went down this frame
        bool released = false;  // came up this frame
        glm::vec2 scrollDelta{0.f};
    };
    // Off: the tree moves only by calls (tests; scenes whose button layer clicks for itself).
    bool sendPointerEvents = false;
    float dragThreshold = 10.f;  // screen pixels

    void ProcessPointer(const PointerFrame& frame);
    // A press and a release at the screen point; true when a click handler ran.
    bool Click(glm::vec2 screenPos);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null: nothing); nothing when it is the same.
    void SetSelectedGameObject(GameObject* obj);
    // The top-most element under the pointer at the last ProcessPointer.
    GameObject* hoveredGameObject() const { return hovered_.Get(); }
    bool isDragging() const { return dragging_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void _hover(GameObject* top, const PointerEventData& data);
    BaseInput* inputOverride_ = nullptr;
    Ref<GameObject> hovered_;
    std::vector<Ref<GameObject>> entered_;  // the hovered object and its parents, told of the enter
    Ref<GameObject> selected_;
    Ref<GameObject> pressTarget_;  // took the press (down handler)
    Ref<GameObject> clickTarget_;  // would take the click
    Ref<GameObject> dragTarget_;
    bool pressing_ = false;
    bool dragging_ = false;
    glm::vec2 pressPosition_{0.f};
    glm::vec2 lastPosition_{0.f};
};

}  // namespace engine
