// A tooltip under a button or toggle: shown while the pointer is over its parent control, following the
// pointer 56 units below it, hanging left of the pointer on the right side of the screen. At most one
// hint shows at a time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TamselPuzzle {

class ButtonHint : public engine::Component {
  public:
    static constexpr float kBelowPointer = 56.f;
    static constexpr float kRightSide = 0.6f;  // of the screen's width

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    bool _isRectTransformNull = true;
    engine::Ref<engine::ui::VerticalLayoutGroup> _layoutGroup;
    static inline ButtonHint* _activeButtonHint = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();

  private:
    friend class ButtonHintRelay;
    void _place();
    void _frame();
    engine::Ref<engine::GameObject> _control;
};

}  // namespace TamselPuzzle
