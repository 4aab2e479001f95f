/*
 * Finds the button or toggle above a hint, puts a relay on it, and lets that relay drive the hint
 * from the control's pointer events. Start does this wiring and then leaves the hint's object
 * inactive, so per-frame work comes in through the relay's LateUpdate. Show and Hide keep the
 * shared _activeButtonHint in step with what is visible. Both Show and the per-frame call end in
 * _place, which picks the side and converts the pointer position into an anchored position.
 */
#include "ui/ButtonHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/Toggle.h"
#include "input/ControlManager.h"
#include "input/MouseUX.h"

namespace TamselPuzzle {

// Sits on the control and passes its pointer events to the hint; runs the hint's frame while it shows
// (the hint itself is switched off while hidden).
class ButtonHintRelay : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler {
  public:
    engine::Ref<ButtonHint> hint;
    bool toggle = false;
    void OnPointerEnter(const engine::PointerEventData&) override {
        if (hint) hint->Show();
    }
    void OnPointerExit(const engine::PointerEventData&) override {
        if (hint) hint->Hide();
    }
    void OnPointerDown(const engine::PointerEventData&) override {
        // A button's hint goes away as soon as it is pressed. A toggle's hint stays through the
        // press and goes with the click, which is why the two handlers test the flag in opposite
        // ways.
        if (hint && !toggle) hint->Hide();
    }
    void OnPointerClick() override {
        if (hint && toggle) hint->Hide();
    }
    void LateUpdate() override {
        if (hint && hint->gameObject()->activeSelf()) hint->_frame();
    }
};

void ButtonHint::Start() {
    _rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
    _isRectTransformNull = !_rectTransform;
    _layoutGroup = gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>();
    gameObject()->SetActive(false);
    engine::Transform* parent = gameObject()->transform()->parent();
    engine::GameObject* control = nullptr;
    bool toggle = false;
    // Climbs from the direct parent and stops at the nearest object with a Button or a Toggle. The
    // Button is tested first, so an object that has both counts as a button. With no such ancestor
    // no relay is added, and the hint stays hidden until something else calls Show.
    for (engine::Transform* t = parent; t && !control; t = t->parent()) {
        if (t->gameObject()->GetComponent<engine::ui::Button>()) control = t->gameObject();
        if (!control && t->gameObject()->GetComponent<engine::ui::Toggle>()) {
            control = t->gameObject();
            toggle = true;
        }
    }
    if (control) {
        auto* relay = control->AddComponent<ButtonHintRelay>();
        relay->hint = this;
        relay->toggle = toggle;
        _control = control;
    }
    if (_rectTransform) _rectTransform->pivot = {0.f, 0.f};
}

void ButtonHint::OnDestroy() {
    if (_activeButtonHint == this) _activeButtonHint = nullptr;
}

void ButtonHint::Show() {
    // The other hint is hidden before this one registers itself, because Hide clears
    // _activeButtonHint only when it points to the hint being hidden.
    if (_activeButtonHint && _activeButtonHint != this) _activeButtonHint->Hide();
    gameObject()->SetActive(true);
    _place();
    _activeButtonHint = this;
}

void ButtonHint::Hide() {
    gameObject()->SetActive(false);
    if (_activeButtonHint == this) _activeButtonHint = nullptr;
}

void ButtonHint::_frame() {
    if (_control && !_control->activeInHierarchy()) {
        Hide();
        return;
    }
    // While the pointer is off the UI the hint keeps its last position.
    if (MouseUX::IsOnUI) _place();
}

void ButtonHint::_place() {
    if (_isRectTransformNull || !_rectTransform) return;
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(gameObject());
    if (!canvas) return;
    const glm::vec2 pointer(ControlManager::GetPointerPos());
    const float fraction =
        engine::Screen::width > 0 ? pointer.x / static_cast<float>(engine::Screen::width) : 0.f;
    // At a screen width of 1920, a pointer at x 1200 gives 0.625 and the hint extends to the left;
    // at 960 it gives 0.5 and extends to the right. A fraction equal to kRightSide keeps the
    // current side.
    if (fraction > kRightSide) {
        _rectTransform->pivot = {1.f, 0.f};
        if (_layoutGroup) _layoutGroup->childAlignment = engine::ui::TextAnchor::LowerRight;
    } else if (fraction < kRightSide) {
        _rectTransform->pivot = {0.f, 0.f};
        if (_layoutGroup) _layoutGroup->childAlignment = engine::ui::TextAnchor::LowerLeft;
    }
    // The hint's anchors follow its parent; place its pivot at the pointer, 56 units lower.
    engine::Transform* parent = gameObject()->transform()->parent();
    const auto space = engine::ui::RectTransform::Resolve(parent->gameObject());
    const glm::vec2 target = canvas->ScreenToCanvas(pointer) - glm::vec2(0.f, kBelowPointer);
    const glm::vec2 local = space.FromCanvas(target);
    // anchoredPosition counts from the anchor, not from the parent's origin. With a parent rect
    // from x -100, 200 wide, and anchorMin.x 0.5, the anchor is at 0, so a local x of 30 is stored
    // as 30; with anchorMin.x 0 it would be stored as 130.
    const glm::vec2 anchorPoint = glm::vec2(space.rect.x, space.rect.y) +
                                  _rectTransform->anchorMin * glm::vec2(space.rect.width, space.rect.height);
    _rectTransform->anchoredPosition = local - anchorPoint;
}

}  // namespace TamselPuzzle
