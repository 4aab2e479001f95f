// The touch UI's panel of the placing mode: the current tool's icon and the button that leaves the mode.
// Its first child holds one icon per tool, named as the tool.
#pragma once

#include "engine/core/Component.h"
#include "world/objects/ToolType.h"

namespace TamselPuzzle {

class TouchCurrentToolPanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Current Tool Panel";
    static inline TouchCurrentToolPanel* _inst = nullptr;

    void Awake() override { _inst = this; }
    void OnDestroy() override;

    // Shows exactly the icon named as the tool (none when there is no such icon).
    static void SetToolIcon(ToolType type);
    static bool ShowView(bool instant);
    static bool HideView(bool instant);
    static bool IsVisible();
    static void OnClickExitButton();
    static void OnClickPlaceButton();
};

}  // namespace TamselPuzzle
