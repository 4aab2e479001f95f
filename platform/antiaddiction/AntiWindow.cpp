/*
 * Expresses a window's depth as its place among its siblings, and routes dark-layer clicks and the
 * back action through AntiGUIControl by screen name. Without a RectTransform the depth reads 0 and
 * the setters do nothing.
 */
#include "platform/antiaddiction/AntiWindow.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiGUIControl.h"

namespace OrvelGame::AntiAddiction {

namespace {
bool IsRect(const engine::GameObject* go) {
    return go->GetComponent<engine::ui::RectTransform>() != nullptr;
}
}  // namespace

int AntiWindow::Depth() const {
    return IsRect(gameObject()) ? transform()->GetSiblingIndex() : 0;
}
void AntiWindow::SetDepth(int depth) {
    if (IsRect(gameObject())) transform()->SetSiblingIndex(depth);
}
void AntiWindow::SetTopDepth() {
    if (IsRect(gameObject())) transform()->SetAsLastSibling();
}
void AntiWindow::SetBottomDepth() {
    if (IsRect(gameObject())) transform()->SetAsFirstSibling();
}

void AntiWindow::ClickDarkModal() {
    // Comparing with the current window keeps a click from reaching windows that are open but not
    // current.
    if (AntiGUIControl::IsCurrentWindow(screenName)) OnClickModalHandle();
}

void AntiWindow::OnBackScreenHandle() {
    AntiGUIControl::CloseWindow(screenName);
}

}  // namespace OrvelGame::AntiAddiction
