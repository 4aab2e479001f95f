// A scroll view: a content rectangle larger than the viewport, moved by the wheel, by dragging, or by
// setting the normalized position. The content never leaves the viewport's edges (it is clamped).
//
//   auto* sr = view->AddComponent<ScrollRect>();
//   sr->viewport = viewportRect;               // none: the scroll view's own rectangle
//   sr->content = listRect;                    // a child of the viewport, anchored at its top
//   sr->SetVerticalNormalizedPosition(1.f);    // the top of the content in view
//
// Normalized positions run from 0 (left, bottom) to 1 (right, top); along an axis where the content
// fits the viewport the position is 0 and nothing moves. The viewport clips what lies in it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSignal.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Selectable, public IBeginDragHandler, public IDragHandler, public IScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 40.f;      // canvas units per wheel notch
    UiSignal<glm::vec2> onValueChanged;  // the normalized position after a move

    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(glm::vec2 n);
    void SetHorizontalNormalizedPosition(float n);
    void SetVerticalNormalizedPosition(float n);
    // Moves the content by `delta` canvas units (clamped), as a drag would.
    void MoveContent(glm::vec2 delta);

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

  private:
    bool _rects(UiRect& view, UiRect& content) const;
    void _setAxis(int axis, float n);
};

}  // namespace engine::ui
