// UI hits, pointer-over-UI, click execution and the pointer events of the UI tree.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace engine {
namespace {
// Turns the frames of one pointer into events for the UI tree. Update runs only on the first
// system in this enable-ordered list and packs position, button edges and wheel into a
// PointerFrame. ProcessPointer raycasts it, takes the top-most hit and sends hover, press, drag,
// release and scroll in that order. A press stores its targets, which later frames use until the
// release clears them. They are held as Ref because handlers may destroy objects in between.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> e;
    return e;
}

// The object itself or its nearest parent with a handler of type T; null when none has.
template <typename T>
GameObject* HandlerOwner(GameObject* obj) {
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject()->GetComponent<T>()) return t->gameObject();
    }
    return nullptr;
}

// Runs fn on every handler of type T on the object (a copy of the list: handlers may change it).
template <typename T, typename Fn>
void Execute(GameObject* obj, Fn fn) {
    if (!obj) return;
    const Ref<GameObject> alive(obj);
    for (T* h : obj->GetComponents<T>()) {
        // Tested before each handler, so once one has emptied the reference by destroying the
        // object, the remaining pointers in the copy are not used.
        if (!alive) return;
        fn(*h);
    }
}

std::vector<GameObject*> SelfAndParents(GameObject* obj) {
    std::vector<GameObject*> out;
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}
}  // namespace

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void EventSystem::OnEnable() {
    auto& e = Enabled();
    // The search keeps a repeated call from listing the system twice. A system that is disabled
    // and enabled again goes to the back: with A and B enabled in that order, toggling A makes B
    // the current one.
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void EventSystem::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void EventSystem::Update() {
    // One pointer, one event system: a second one enabled in the scene stays quiet.
    if (!sendPointerEvents || current() != this) return;
    PointerFrame f;
    f.position = pointerPosition();
    f.pressed = inputOverride_ ? inputOverride_->GetMouseButtonDown(0) : Input::GetMouseButtonDown(0);
    f.released = inputOverride_ ? inputOverride_->GetMouseButtonUp(0) : Input::GetMouseButtonUp(0);
    f.scrollDelta = Input::mouseScrollDelta;
    ProcessPointer(f);
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    if (selected_ == obj) return;
    GameObject* old = selected_.Get();
    // Stored before any handler runs, so OnDeselect already sees the new selection and can replace
    // it.
    selected_ = obj;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else meanwhile.
    if (selected_ == obj) Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::_hover(GameObject* top, const PointerEventData& data) {
    const std::vector<GameObject*> now = SelfAndParents(top);
    // The old chain is moved out and the new state stored before any handler runs, so handlers see
    // the new hover. Moving from button A to its sibling B in one panel sends an exit to A and an
    // enter to B; the panel is in both chains and hears nothing.
    std::vector<Ref<GameObject>> before = std::move(entered_);
    entered_.assign(now.begin(), now.end());
    hovered_ = top;
    for (const Ref<GameObject>& r : before) {
        GameObject* o = r.Get();
        if (o && std::find(now.begin(), now.end(), o) == now.end())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Parents first, as the pointer comes in from outside.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        GameObject* o = *it;
        const bool was = std::find(before.begin(), before.end(), o) != before.end();
        if (!was) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::ProcessPointer(const PointerFrame& frame) {
    const auto hits = RaycastAll(frame.position);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    PointerEventData data;
    data.position = frame.position;
    data.delta = frame.position - lastPosition_;
    data.pressPosition = pressPosition_;
    data.pointerEnter = top;
    lastPosition_ = frame.position;

    // The second test matters when the hovered object is destroyed and nothing else lies under the
    // pointer: hovered_ and top are then both null, yet the surviving parents still need their
    // exit.
    if (hovered_ != top || std::any_of(entered_.begin(), entered_.end(), [](auto& r) { return !r; }))
        _hover(top, data);

    if (frame.pressed) {
        pressing_ = true;
        dragging_ = false;
        pressPosition_ = data.pressPosition = frame.position;
        // Selection moves first, so the old element is deselected before the new one gets its down
        // event. The three targets are looked up separately because different ancestors may hold
        // the handlers: a button can take the click while a panel around it takes the drag.
        SetSelectedGameObject(HandlerOwner<ISelectHandler>(top));
        pressTarget_ = HandlerOwner<IPointerDownHandler>(top);
        clickTarget_ = HandlerOwner<IPointerClickHandler>(top);
        dragTarget_ = HandlerOwner<IDragHandler>(top);
        Execute<IPointerDownHandler>(pressTarget_.Get(),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }

    if (pressing_ && dragTarget_) {
        // Measured from the press, not from the last frame: with a threshold of 10, a press at
        // (100, 100) becomes a drag at (106, 108), exactly 10 away. If the pointer moved in that
        // frame, OnDrag follows OnBeginDrag at once.
        if (!dragging_ && glm::length(frame.position - pressPosition_) >= dragThreshold) {
            dragging_ = true;
            clickTarget_.Reset();  // a drag is no click
            Execute<IBeginDragHandler>(dragTarget_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
        if (dragging_ && data.delta != glm::vec2(0.f))
            Execute<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }

    // A release with no press recorded by this system is ignored.
    if (frame.released && pressing_) {
        pressing_ = false;
        // The search starts at the press target, not under the pointer; without a press target no
        // up event is sent.
        Execute<IPointerUpHandler>(HandlerOwner<IPointerUpHandler>(pressTarget_.Get()),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (dragging_) {
            // The click branch compares handler owners rather than hit objects, so pressing a
            // button's label and releasing on its icon still clicks. dragging_ is cleared only
            // afterwards, so isDragging() is still true inside OnEndDrag.
            Execute<IEndDragHandler>(dragTarget_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        } else if (clickTarget_ && HandlerOwner<IPointerClickHandler>(top) == clickTarget_.Get()) {
            ExecutePointerClick(clickTarget_.Get());
        }
        dragging_ = false;
        pressTarget_.Reset();
        clickTarget_.Reset();
        dragTarget_.Reset();
    }

    if (frame.scrollDelta != glm::vec2(0.f)) {
        data.scrollDelta = frame.scrollDelta;
        Execute<IScrollHandler>(HandlerOwner<IScrollHandler>(top),
                                [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

bool EventSystem::Click(glm::vec2 screenPos) {
    const auto hits = RaycastAll(screenPos);
    // Looked up before the press, because handlers run by the two frames may change the tree. The
    // frames go through the normal path, so they also move hover, selection and the last position.
    GameObject* owner = HandlerOwner<IPointerClickHandler>(hits.empty() ? nullptr : hits.front().gameObject);
    ProcessPointer({screenPos, true, false, {}});
    ProcessPointer({screenPos, false, true, {}});
    return owner != nullptr;
}

glm::vec2 EventSystem::pointerPosition() const {
    return inputOverride_ ? inputOverride_->mousePosition() : Input::mousePosition;
}

std::vector<UiRaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPos) const {
    std::vector<UiRaycastResult> hits;
    for (const UiRaycaster* r : UiRaycaster::all()) r->Raycast(screenPos, hits);
    // Raycasters append in turn, and the stable sort keeps that order among equals: depths 5, 9, 5
    // become 9, 5, 5 with the first 5 still ahead of the second.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const UiRaycastResult& a, const UiRaycastResult& b) { return a.depth > b.depth; });
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    return !RaycastAll(pointerPosition()).empty();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == fingerId) return !RaycastAll(t.position).empty();
    }
    return false;
}

bool EventSystem::ExecutePointerClick(GameObject* target) {
    if (!target) return false;
    // Runs the one handler found, directly: no press, hover or selection state changes, unlike
    // Click.
    auto* handler = target->GetComponentInParent<IPointerClickHandler>();
    if (!handler) return false;
    handler->OnPointerClick();
    return true;
}

}  // namespace engine
