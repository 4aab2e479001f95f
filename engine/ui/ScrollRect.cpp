// Scrolling content inside a viewport.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Scrolling works on the content's and viewport's rectangles, both in canvas units and read afresh
// from the layout, so no scroll position is stored. Drags and the wheel become a delta for
// MoveContent, which turns it into a normalized position; SetNormalizedPosition then moves the
// content through _setAxis and reports the result. Without content or a viewport rectangle, _rects
// returns false and callers do nothing or answer 0.
bool ScrollRect::_rects(UiRect& view, UiRect& contentRect) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewport.Get();
    if (!v) v = gameObject()->GetComponent<RectTransform>();
    if (!c || !v) return false;
    view = v->canvasRect();
    contentRect = c->canvasRect();
    return true;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    UiRect view, c;
    if (!_rects(view, c)) return {0.f, 0.f};
    glm::vec2 n{0.f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = c.size()[axis] - view.size()[axis];
        // A view from 0 to 100 over content from -200 to 100 hides 200 and gives (0 + 200) / 200 =
        // 1, the top. Content that fits is skipped, which also avoids dividing by zero.
        if (hidden > 0.f) n[axis] = std::clamp((view.min()[axis] - c.min()[axis]) / hidden, 0.f, 1.f);
    }
    return n;
}

void ScrollRect::_setAxis(int axis, float n) {
    UiRect view, c;
    RectTransform* rt = content.Get();
    if (!_rects(view, c)) return;
    const float hidden = c.size()[axis] - view.size()[axis];
    if (hidden <= 0.f) return;
    // The inverse of normalizedPosition: n = 1 with 200 hidden puts the content's lower edge 200
    // below the view's.
    const float wantMin = view.min()[axis] - std::clamp(n, 0.f, 1.f) * hidden;
    // Canvas units to the content's own frame (the scales above it).
    const RectTransform::Space s = RectTransform::Resolve(rt->gameObject());
    rt->anchoredPosition[axis] += (wantMin - c.min()[axis]) / s.scale[axis];
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    const glm::vec2 before = normalizedPosition();
    _setAxis(0, n.x);
    _setAxis(1, n.y);
    // Read back rather than taken from n, so listeners get the clamped position and hear nothing
    // when the content was already at its edge.
    const glm::vec2 after = normalizedPosition();
    if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    SetNormalizedPosition({n, verticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    SetNormalizedPosition({horizontalNormalizedPosition(), n});
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    UiRect view, c;
    if (!_rects(view, c)) return;
    glm::vec2 n = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = c.size()[axis] - view.size()[axis];
        // Moving the content right or up reveals what lies left or below, so n falls: a delta of
        // 50 with 200 hidden takes off 0.25. The sum may leave 0..1; _setAxis clamps it.
        if ((axis == 0 ? horizontal : vertical) && hidden > 0.f) n[axis] -= delta[axis] / hidden;
    }
    SetNormalizedPosition(n);
}

// Nothing to record at the start, as OnDrag works from each event's own delta.
void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    const Canvas* canvas = Canvas::RootOf(gameObject());
    MoveContent(canvas ? canvas->ScreenToCanvas(eventData.delta) : eventData.delta);
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // The wheel turned away from the user shows what lies above: the content moves down.
    glm::vec2 d = eventData.scrollDelta * scrollSensitivity;
    if (!vertical && horizontal && d.x == 0.f) d.x = d.y;  // a plain wheel scrolls a horizontal-only view
    MoveContent({-d.x, -d.y});
}

}  // namespace engine::ui
