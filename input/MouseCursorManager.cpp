// Cursor per state and tool, and the software cursor under button control.
#include "input/MouseCursorManager.h"

#include <stdexcept>

#include "editor/EditorCore.h"
#include "editor/SelectionBox.h"
#include "engine/backend/Cursor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/ControlManager.h"
#include "input/CursorGraphic.h"
#include "input/CursorShape.h"
#include "input/InputManager.h"
#include "input/MouseCameraController.h"

namespace TamselPuzzle {

namespace {
// Chooses a cursor for the editor's state and tool and shows it either as the system cursor or as
// a drawn UI copy. Awake renders an image for each cursor type and Start sets the normal one.
// After that _set changes the current type, the system image and the copy together, while Update
// moves the copy with the pointer and decides which of the two is visible.
constexpr float kCursorUnits = 40.f;
}

MouseCursorManager* MouseCursorManager::Build(engine::GameObject* owner, engine::GameObject* canvas) {
    auto* rt = engine::ui::RectTransform::Create("Software Cursor", canvas);
    // Both anchors at 0 pin the copy to one corner of the canvas, so Update can write the
    // converted pointer straight into anchoredPosition.
    rt->anchorMin = rt->anchorMax = {0.f, 0.f};
    rt->sizeDelta = {kCursorUnits, kCursorUnits};
    auto* manager = owner->AddComponent<MouseCursorManager>();
    manager->cursorImage = rt->gameObject()->AddComponent<CursorGraphic>();
    manager->cursorImage->SetEnabled(false);
    return manager;
}

void MouseCursorManager::Awake() {
    Inst = this;
    for (int i = 0; i < CursorTypeCount; ++i) _textures[i] = CursorShape::Render(static_cast<CursorType>(i));
}

void MouseCursorManager::Start() {
    _set(CursorType::Normal);
}

void MouseCursorManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
    // Update may have hidden the system cursor for button control; without this it would stay
    // hidden after the manager is gone.
    engine::Cursor::SetVisible(true);
}

void MouseCursorManager::_set(CursorType type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= CursorTypeCount) throw std::out_of_range("cursorType");
    // Recorded before the instance check, so the current type is kept even while no manager
    // exists.
    _currType = type;
    if (!Inst) return;
    engine::Cursor::SetImage(Inst->_textures[i], CursorShape::HotSpot(type));
    if (CursorGraphic* g = Inst->cursorImage.Get()) {
        g->type = type;
        // The hot spot sits on the pointer.
        const glm::vec2 hot = CursorShape::HotSpot(type);
        auto* rt = g->gameObject()->GetComponent<engine::ui::RectTransform>();
        // The pivot is a fraction of the size with y flipped against the hot spot: if Size were
        // 32, a hot spot of (8, 8) would give (0.25, 0.75).
        if (rt) rt->pivot = {hot.x / CursorShape::Size, 1.f - hot.y / CursorShape::Size};
    }
}

CursorType MouseCursorManager::CursorForEditor() {
    // Track drawing is a state of its own, so it is tested before the tool type, which counts only
    // in the Tool state.
    if (EditorCore::IsInState(EditorState::Track)) return CursorType::DrawTrack;
    if (!EditorCore::IsInState(EditorState::Tool)) return CursorType::Normal;
    switch (EditorCore::CurrToolType) {
        case ToolType::BlockLower:
            return CursorType::Down;
        case ToolType::BlockRaise:
            return CursorType::Up;
        case ToolType::Erase:
            return CursorType::Delete;
        case ToolType::Mark:
            return CursorType::Mark;
        case ToolType::UnMark:
            return CursorType::UnMark;
        default:
            return CursorType::Add;
    }
}

void MouseCursorManager::UpdateWithTool() {
    _set(CursorForEditor());
}

void MouseCursorManager::UpdateInSelectionMode() {
    if (!SelectionBox::Selecting && !ControlManager::IsPointerOverGameObject()) {
        // When nothing can be moved and the camera is panning or turning, no cursor is set, so the
        // camera's cursor survives this call, which MouseUX repeats each frame in the Selection
        // state.
        if (SelectionBox::CanMove())
            _set(CursorType::Move);
        else if (!MouseCameraController::IsPanning && !MouseCameraController::IsRotating)
            _set(CursorType::Normal);
        return;
    }
    _set(CursorType::Normal);
}

void MouseCursorManager::Update() {
    CursorGraphic* g = cursorImage.Get();
    if (!g) return;
    if (auto* rt = g->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        const glm::vec3 p = InputControl::InputManager::mousePosition();
        const auto* canvas = engine::ui::Canvas::RootOf(g->gameObject());
        rt->anchoredPosition = canvas ? canvas->ScreenToCanvas(glm::vec2(p)) : glm::vec2(p);
    }
    // Under button control the system cursor cannot follow the virtual one; the drawn copy does.
    const bool buttons = ControlManager::UsingButtonControl;
    // Equal values mean the system cursor is in the wrong state: shown under button control, or
    // hidden without it.
    if (buttons == engine::Cursor::visible()) engine::Cursor::SetVisible(!buttons);
    if (g->enabled() != buttons) g->SetEnabled(buttons);
}

}  // namespace TamselPuzzle
