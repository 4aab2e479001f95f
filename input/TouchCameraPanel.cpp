// The touch camera panel: its layout, its drag, and the rig pans by one finger while it is open.
#include "input/TouchCameraPanel.h"

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/ScreenUIMargin.h"
#include "input/TouchCamera.h"
#include "input/TouchCameraRotateButton.h"
#include "input/TouchCameraZoomButton.h"
#include "input/TouchUX.h"
#include "levels/GameSceneLocal.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {

using engine::GameObject;

// Build lays out the blocker, the panel with its two knobs and the button that toggles it; the
// static methods then work on the one panel kept in _inst. Show and Hide switch the panel object
// and hand camera control between it and the touch camera. While the panel is active, Update turns
// touches off the UI into rig pans, and the drag handlers move the panel itself. The knobs' own
// components share the wheel factor and the blocker through SetWheelZoomFactor, ReleaseLater and
// ReleaseOnClose, so each drag that suspends the wheel has to end in a call that restores it.
engine::ui::Image* Fill(GameObject* go, glm::vec4 color) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->color = color;
    return image;
}

// A knob in the middle of its base; the base itself takes no hits, so a press beside the knob drags the
// panel.
GameObject* Knob(GameObject* parent, const char* name, glm::vec2 at, glm::vec2 baseSize, glm::vec2 knobSize) {
    GameObject* base =
        PanelLayout::Element(parent, std::string(name) + " Base", {0.f, 0.f}, at, baseSize)->gameObject();
    Fill(base, {0.2f, 0.22f, 0.26f, 0.9f})->raycastTarget = false;
    auto* knob = PanelLayout::Element(base, name, {0.5f, 0.5f}, {0.f, 0.f}, knobSize);
    // With the pivot in the middle, an anchored position of (0, 0) is the rest position, which the
    // knob components rely on when they put the knob back.
    knob->pivot = {0.5f, 0.5f};
    Fill(knob->gameObject(), {0.95f, 0.8f, 0.35f, 1.f});
    return knob->gameObject();
}

}  // namespace

TouchCameraPanel* TouchCameraPanel::Build(GameObject* canvas) {
    // Over the whole screen while a knob is dragged: other fingers reach neither the map nor the panels.
    GameObject* root = canvas;
    if (auto* c = engine::ui::Canvas::RootOf(canvas)) root = c->gameObject();
    GameObject* blocker = PanelLayout::Cover(root, "Touch Blocker")->gameObject();
    // Fully transparent, yet still an image that can take hits, which is what makes it block.
    Fill(blocker, {0.f, 0.f, 0.f, 0.f});
    blocker->SetActive(false);
    // The knob components reach the blocker only by this category and view name, so the binding
    // must match the constants they pass to Views.
    PanelView::BindIn(kBlockerCategory, kBlockerView, blocker);

    // The button and the panel keep the screen margin on the right.
    GameObject* holder = PanelLayout::Cover(canvas, "Touch Camera Holder")->gameObject();
    holder->AddComponent<ScreenUIMargin>();
    GameObject* panel =
        PanelLayout::Element(holder, "Touch Camera Panel", {1.f, 0.f}, {-16.f, 112.f}, {440.f, 380.f})
            ->gameObject();
    Fill(panel, {0.12f, 0.12f, 0.14f, 0.9f});
    PanelLayout::TermLabel(panel, "Caption", "touch/camera_panel", {0.5f, 1.f}, {0.f, -8.f}, {400.f, 44.f});
    // The base is sized from the joystick's range of 123 on both sides plus 40, 286 in all. It has
    // to be changed together with that range.
    Knob(panel, "Touch Camera Rotate", {24.f, 24.f}, {2.f * 123.f + 40.f, 2.f * 123.f + 40.f}, {96.f, 96.f})
        ->AddComponent<TouchCameraRotateButton>();
    PanelLayout::TermLabel(panel, "Rotate Caption", "touch_camera/turn", {0.f, 0.f}, {24.f, 300.f},
                           {286.f, 32.f});
    // The height is twice the slider's range of 110 plus the knob's 56, so 276: at full travel the
    // knob's edge is 110 + 28 = 138 from the centre, exactly the edge of the base.
    Knob(panel, "Touch Camera Zoom", {336.f, 24.f}, {64.f, 2.f * 110.f + 56.f}, {64.f, 56.f})
        ->AddComponent<TouchCameraZoomButton>();
    PanelLayout::TermLabel(panel, "Zoom Caption", "touch_camera/zoom", {0.f, 0.f}, {316.f, 300.f},
                           {104.f, 32.f});
    auto* self = panel->AddComponent<TouchCameraPanel>();
    // The button hangs on the holder and not on the panel, so it stays usable while the panel
    // object is inactive. Its listener captures nothing and finds the panel through _inst.
    auto* toggle = PanelLayout::TermButton(holder, "Touch Camera Button", "touch/camera", "", {1.f, 0.f},
                                           {-16.f, 16.f}, {176.f, 72.f});
    toggle->onClick.AddListener([] { TouchCameraPanel::Toggle(); });
    return self;
}

void TouchCameraPanel::Awake() {
    _inst = this;
    gameObject()->SetActive(false);
}

void TouchCameraPanel::OnDestroy() {
    // If another panel has since taken over _inst, the blocker binding is left for that one.
    if (_inst != this) return;
    _inst = nullptr;
    PanelView::UnbindIn(kBlockerCategory, kBlockerView);
}

bool TouchCameraPanel::IsVisible() {
    return _inst && _inst->gameObject()->activeSelf();
}

bool TouchCameraPanel::Show(bool reset) {
    if (!_inst) return false;
    _inst->gameObject()->SetActive(true);
    if (reset) CameraControler::ResetCamera();
    TouchUX::DisableTouchCamera();
    return true;
}

bool TouchCameraPanel::Hide(bool isTemp) {
    if (!_inst) return false;
    _inst->gameObject()->SetActive(false);
    // Update does not run on the closed panel and would miss the finger's lift, so a pan left
    // marked here could go on at the next opening without a new press.
    _inst->_dragging = false;
    if (!isTemp) TouchUX::EnableTouchCamera();
    return true;
}

void TouchCameraPanel::Toggle() {
    if (IsVisible())
        Hide(false);
    else
        Show(true);
}

TouchCamera* TouchCameraPanel::SceneTouchCamera() {
    // The cast also gives null if the scene's camera component is of another type; callers must
    // check for it.
    return GameSceneLocal::Inst ? dynamic_cast<TouchCamera*>(GameSceneLocal::Inst->touchCamera) : nullptr;
}

void TouchCameraPanel::SetWheelZoomFactor(float factor) {
    if (TouchCamera* cam = SceneTouchCamera()) cam->mouseWheelZoomFactor = factor;
}

glm::vec2 TouchCameraPanel::ToUiUnits(const GameObject* obj, glm::vec2 screen) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(obj);
    // Without a canvas the screen position comes back unchanged.
    return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void TouchCameraPanel::ReleaseControls() {
    engine::Views::Hide(kBlockerCategory, kBlockerView, true);
    SetWheelZoomFactor(1.f);
}

engine::Routine TouchCameraPanel::ReleaseLater() {
    co_await engine::Seconds(kReleaseSeconds);
    ReleaseControls();
}

void TouchCameraPanel::ReleaseOnClose(bool dragging) {
    // A visible blocker covers the time between a drag's end and its delayed release, when the
    // knob no longer counts as dragged. If neither holds, the wheel factor is left alone.
    if (dragging || engine::Views::IsVisible(kBlockerCategory, kBlockerView)) ReleaseControls();
}

void TouchCameraPanel::OnBeginDrag(const engine::PointerEventData& eventData) {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>())
        _startPanelPos = rt->anchoredPosition;
    _startPointerPos = ToUiUnits(gameObject(), eventData.position);
    SetWheelZoomFactor(0.f);
}

void TouchCameraPanel::OnDrag(const engine::PointerEventData& eventData) {
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    // Measured from the drag's start and not from the last event, so no error builds up: a panel
    // at (100, 50) with the pointer going from (300, 200) to (320, 190) lands at (120, 40).
    rt->anchoredPosition = _startPanelPos + ToUiUnits(gameObject(), eventData.position) - _startPointerPos;
}

void TouchCameraPanel::OnEndDrag(const engine::PointerEventData&) {
    SetWheelZoomFactor(1.f);
}

void TouchCameraPanel::Update() {
    for (const engine::Touch& t : engine::Input::touches()) {
        switch (t.phase) {
            case engine::TouchPhase::Began:
                // Only a press off the UI with the editor idle starts a pan. PanCameraStart comes
                // before any PanCamera of that pan, and _dragging guards this order.
                if (!ControlManager::IsTouchOverGameObject(t.fingerId) && TouchUX::IsModeIdle()) {
                    CameraControler::PanCameraStart();
                    _dragging = true;
                }
                break;
            case engine::TouchPhase::Moved:
                // Idleness is asked again on each move: if the editor becomes busy the pan pauses,
                // but stays marked until a finger ends.
                if (_dragging && TouchUX::IsModeIdle()) CameraControler::PanCamera();
                break;
            case engine::TouchPhase::Ended:
                _dragging = false;
                break;
            default:
                break;
        }
    }
}

}  // namespace TamselPuzzle
