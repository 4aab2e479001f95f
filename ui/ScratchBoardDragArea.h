// The scratch board's handle: dragging it moves the board, never so far that a corner of the clipper
// leaves the screen; the mouse shows the move cursor over it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/RectTransform.h"

namespace TamselPuzzle {

class ScratchBoardDragArea : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::ui::RectTransform> clipper;
    engine::Ref<engine::ui::RectTransform> board;
    static inline glm::vec2 _lastMousePosition{0.f};

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData&) override {}
    // With the mouse UI the move cursor shows over the handle; leaving it gives the tool's cursor back.
    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;
};

}  // namespace TamselPuzzle
