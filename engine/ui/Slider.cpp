// Slider values and pointer dragging.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Keeps a value inside a range and mirrors it in the fill and handle anchors. Code and pointer
// both end in _set, which clamps, rounds, stores, updates the visuals and then notifies if the
// value changed. The pointer is first mapped to a fraction along the drag area. Axis and Reversed
// let one set of formulas serve the four directions.
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int Axis(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

void Slider::SetRange(float min, float max) {
    minValue_ = std::min(min, max);
    maxValue_ = std::max(min, max);
    // Run again with the old value, so it is clamped into the new range and listeners hear of it
    // if it moved.
    _set(value_, true);
}

void Slider::SetValue(float v) {
    _set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    _set(v, false);
}

float Slider::normalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.f;
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.f, 1.f));
}

void Slider::_set(float v, bool notify) {
    // NaN would pass through the clamp and, being unequal to itself, count as a change each time.
    if (std::isnan(v)) return;
    v = std::clamp(v, minValue_, maxValue_);
    if (wholeNumbers) {
        // A range with no whole number in it keeps its minimum.
        const float lo = std::ceil(minValue_), hi = std::floor(maxValue_);
        // In a range of 0.5 to 3.7 the whole limits are 1 and 3, so 3.6 rounds to 4 and comes back
        // to 3.
        v = lo <= hi ? std::clamp(std::round(v), lo, hi) : minValue_;
    }
    const bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, since a new range alone moves its fraction.
    _updateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::_updateVisuals() {
    const int axis = Axis(direction);
    const float n = Reversed(direction) ? 1.f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // At a normalized value of 0.25 a reversed fill spans 0.75 to 1, an ordinary one 0 to
        // 0.25.
        fill->anchorMin[axis] = Reversed(direction) ? n : 0.f;
        fill->anchorMax[axis] = Reversed(direction) ? 1.f : n;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin[axis] = handle->anchorMax[axis] = n;
}

void Slider::_fromPointer(glm::vec2 screenPos) {
    if (!IsInteractable()) return;
    const RectTransform* area = dragArea.Get();
    if (!area) area = gameObject()->GetComponent<RectTransform>();
    if (!area) return;
    const RectTransform::Space s = RectTransform::Resolve(area->gameObject());
    const UiRect r = s.ToCanvas(s.rect);
    auto* canvas = Canvas::RootOf(gameObject());
    // Without a canvas, Resolve measures from the screen in pixels, so the raw position is already
    // in the right units.
    const glm::vec2 p = canvas ? canvas->ScreenToCanvas(screenPos) : screenPos;
    const int axis = Axis(direction);
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0.f) return;
    float n = std::clamp((p[axis] - r.min()[axis]) / length, 0.f, 1.f);
    // Right to left, a press at 150 of 200 gives 0.75 and so a value fraction of 0.25.
    if (Reversed(direction)) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    _fromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    _fromPointer(eventData.position);
}

}  // namespace engine::ui
