/*
 * Moves the scratch board along with the pointer while its handle is dragged. OnBeginDrag stores
 * the pointer position, and OnDrag applies the distance since the last event, then undoes the step
 * if the clipper has left the screen.
 */
#include "ui/ScratchBoardDragArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "input/MouseCursorManager.h"
#include "levels/GameSceneLocal.h"

namespace TamselPuzzle {

void ScratchBoardDragArea::OnPointerEnter(const engine::PointerEventData&) {
    if (!GameSceneLocal::IsTouchUI()) MouseCursorManager::SetDrag();
}

void ScratchBoardDragArea::OnPointerExit(const engine::PointerEventData&) {
    if (!GameSceneLocal::IsTouchUI()) MouseCursorManager::UpdateWithTool();
}

void ScratchBoardDragArea::OnBeginDrag(const engine::PointerEventData& eventData) {
    _lastMousePosition = eventData.position;
}

void ScratchBoardDragArea::OnDrag(const engine::PointerEventData& eventData) {
    if (!board) return;
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(board->gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    const glm::vec2 before = board->anchoredPosition;
    // Pointer distances are pixels, anchored positions canvas units: at scale 2, 30 pixels move
    // the board by 15.
    board->anchoredPosition += (eventData.position - _lastMousePosition) / scale;
    if (clipper) {
        const engine::ui::UiRect r = clipper->canvasRect();
        const glm::vec2 lo = glm::vec2(r.x, r.y) * scale;
        const glm::vec2 hi = glm::vec2(r.x + r.width, r.y + r.height) * scale;
        const auto w = static_cast<float>(engine::Screen::width),
                   h = static_cast<float>(engine::Screen::height);
        // Tested after the move because the clipper travels with the board. A step that crosses an
        // edge is dropped whole, not shortened.
        if (lo.x < 0.f || lo.y < 0.f || hi.x > w || hi.y > h) board->anchoredPosition = before;
    }
    _lastMousePosition = eventData.position;
}

}  // namespace TamselPuzzle
