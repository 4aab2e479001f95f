// A slider: a value between minValue and maxValue, set by code or by pressing and dragging along it.
//
//   auto* s = rt->gameObject()->AddComponent<Slider>();
//   s->SetRange(0.f, 10.f);
//   s->wholeNumbers = true;
//   s->onValueChanged.AddListener([](float v) { ... });
//   s->SetValue(3.6f);        // 4: clamped to the range, rounded with wholeNumbers; listeners told
//
// The pointer sets the value from where it is along the slider's rectangle (or the fill area's, when
// one is set). The fill is stretched from the start to the value and the handle sits at the value.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;    // anchored from the start edge of its parent to the value
    Ref<RectTransform> handleRect;  // anchored at the value in its parent
    Ref<RectTransform> dragArea;    // the rectangle the pointer maps onto; none: the slider's own
    UiSignal<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // A reversed range is put in order. The value is clamped into the new range.
    void SetRange(float min, float max);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at minValue .. 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void Start() override { _updateVisuals(); }

  private:
    void _set(float v, bool notify);
    void _fromPointer(glm::vec2 screenPos);
    void _updateVisuals();
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    float value_ = 0.f;
};

}  // namespace engine::ui
