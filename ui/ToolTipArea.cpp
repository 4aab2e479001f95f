/*
 * Forwards pointer events to MainToolPanel, passing itself; disabling also hides the tip, without
 * waiting for a pointer exit.
 */
#include "ui/ToolTipArea.h"

#include "ui/MainToolPanel.h"

namespace TamselPuzzle {

void ToolTipArea::OnPointerEnter(const engine::PointerEventData&) {
    MainToolPanel::ShowTip(this);
}
void ToolTipArea::OnPointerExit(const engine::PointerEventData&) {
    MainToolPanel::HideTip(this);
}
void ToolTipArea::OnDisable() {
    MainToolPanel::HideTip(this);
}

}  // namespace TamselPuzzle
