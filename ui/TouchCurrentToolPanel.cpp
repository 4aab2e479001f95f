// The placing mode's panel.
#include "ui/TouchCurrentToolPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Views.h"
#include "input/TouchUX.h"
#include "world/objects/Def.h"

namespace TamselPuzzle {

// Switches the placing mode's panel and its tool icon through static calls. Awake stores the panel
// in _inst, which SetToolIcon needs; the view calls go by name instead. Only the panel held in
// _inst clears it, so a replaced one can't drop its successor.
void TouchCurrentToolPanel::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

void TouchCurrentToolPanel::SetToolIcon(ToolType type) {
    if (!_inst || _inst->transform()->childCount() == 0) return;
    const std::string& name = Def::ToolType2Name(type);
    // TouchPanels adds the icon holder before the exit button, which makes it child 0.
    engine::Transform* icons = _inst->transform()->GetChild(0);
    for (int i = 0; i < icons->childCount(); ++i) {
        engine::GameObject* icon = icons->GetChild(i)->gameObject();
        icon->SetActive(icon->name() == name);
    }
}

bool TouchCurrentToolPanel::ShowView(bool instant) {
    engine::Views::Show("General", kViewName, instant);
    return true;
}
bool TouchCurrentToolPanel::HideView(bool instant) {
    engine::Views::Hide("General", kViewName, instant);
    return true;
}
bool TouchCurrentToolPanel::IsVisible() {
    return engine::Views::IsVisible("General", kViewName);
}

void TouchCurrentToolPanel::OnClickExitButton() {
    TouchUX::Exit_PlacingMode();
}

void TouchCurrentToolPanel::OnClickPlaceButton() {
    // A press places nothing; it only logs that the button is deprecated.
    engine::Log::Info("已经弃用");
}

}  // namespace TamselPuzzle
