// The on-screen touch point marker: follows a held pointer or finger (UI units of a 1080-high frame).
// The static operations do nothing without an instance.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace TamselPuzzle {

class TouchPointCursor : public engine::Component {
  public:
    static inline TouchPointCursor* _inst = nullptr;
    void Awake() override { _inst = this; }
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }
    static void SetTouchPoint(glm::vec2 pos) {
        if (!_inst || !_inst->gameObject()->activeInHierarchy()) return;
        if (auto* rt = _inst->gameObject()->GetComponent<engine::ui::RectTransform>())
            rt->anchoredPosition = pos;
    }
};

}  // namespace TamselPuzzle
