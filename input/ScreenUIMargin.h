// Keeps a UI rectangle inside the left and right screen margin the player sets (settings' screenMargin,
// screen pixels): the rectangle's left and right edges stand that far in from its parent's. Read from
// the settings file on the first frame; the settings panel's margin slider moves it after.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace TamselPuzzle {

class ScreenUIMargin : public engine::Component {
  public:
    engine::Ref<engine::ui::RectTransform> _tm;

    // Every margin rectangle of the scene, in creation order.
    static const std::vector<ScreenUIMargin*>& All() { return _all; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Left and right margin, screen pixels.
    void SetMargin(float margin);

    // The edges in UI units: left and bottom are the lower-left offset from the anchors, right and top the
    // upper-right offset inwards; the opposite edge stays where it is.
    static void SetLeft(engine::ui::RectTransform* rt, float left);
    static void SetRight(engine::ui::RectTransform* rt, float right);
    static void SetTop(engine::ui::RectTransform* rt, float top);
    static void SetBottom(engine::ui::RectTransform* rt, float bottom);

  private:
    static inline std::vector<ScreenUIMargin*> _all;
};

}  // namespace TamselPuzzle
