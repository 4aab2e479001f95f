// Screen margins of UI rectangles.
#include "input/ScreenUIMargin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "levels/SystemTool.h"

namespace TamselPuzzle {

namespace {
// Moves the lower (side 0) or upper (side 1) edge of one axis to `offset` from its anchor.
void SetEdge(engine::ui::RectTransform* rt, int axis, int side, float offset) {
    if (!rt) return;
    // With pivot 0.5, size 100 and position 0, the edges lie at -50 and 50 from their anchors.
    const float pivot = rt->pivot[axis];
    const float size = rt->sizeDelta[axis];
    const float now = side == 0 ? rt->anchoredPosition[axis] - size * pivot
                                : rt->anchoredPosition[axis] + size * (1.f - pivot);
    const float shift = offset - now;
    if (side == 0) {
        // Size and position change together so that the upper edge stays put. Moving the lower
        // edge from -50 to 10 is a shift of 60: the size becomes 40 and the position 30, which
        // leaves the upper edge at 50.
        rt->sizeDelta[axis] -= shift;
        rt->anchoredPosition[axis] += shift * (1.f - pivot);
    } else {
        rt->sizeDelta[axis] += shift;
        rt->anchoredPosition[axis] += shift * pivot;
    }
}
}  // namespace

void ScreenUIMargin::Awake() {
    _all.push_back(this);
}

void ScreenUIMargin::OnDestroy() {
    // All() hands out raw pointers, so an entry must leave the list before its object is gone.
    _all.erase(std::remove(_all.begin(), _all.end(), this), _all.end());
}

void ScreenUIMargin::Start() {
    _tm = gameObject()->GetComponent<engine::ui::RectTransform>();
    // Without a SystemTool the rectangle keeps its authored edges.
    if (!SystemTool::Inst) return;
    SystemTool::LoadSettings();
    SetMargin(SystemTool::Inst->CurrentSettings.screenMargin);
}

void ScreenUIMargin::SetMargin(float margin) {
    // All() lists this object from Awake on, so a margin can arrive before Start has filled _tm.
    if (!_tm) _tm = gameObject()->GetComponent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(gameObject());
    // With no root canvas to convert by, the pixels are taken as UI units.
    const float units = canvas ? canvas->ScreenToCanvas({margin, 0.f}).x : margin;
    SetLeft(_tm.Get(), units);
    SetRight(_tm.Get(), units);
}

void ScreenUIMargin::SetLeft(engine::ui::RectTransform* rt, float left) {
    SetEdge(rt, 0, 0, left);
}
void ScreenUIMargin::SetRight(engine::ui::RectTransform* rt, float right) {
    // Upper-edge offsets grow outwards, so an inward margin is negated: 20 puts the edge at -20.
    SetEdge(rt, 0, 1, -right);
}
void ScreenUIMargin::SetTop(engine::ui::RectTransform* rt, float top) {
    SetEdge(rt, 1, 1, -top);
}
void ScreenUIMargin::SetBottom(engine::ui::RectTransform* rt, float bottom) {
    SetEdge(rt, 1, 0, bottom);
}

}  // namespace TamselPuzzle
