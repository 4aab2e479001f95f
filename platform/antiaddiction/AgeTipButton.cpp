/*
 * Switches its own object off on waking unless both the platform and the language are enabled, and
 * on start makes a click open the age tip.
 */
#include "platform/antiaddiction/AgeTipButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/antiaddiction/AgeTipWindow.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"

namespace OrvelGame::AntiAddiction {

void AgeTipButton::OnAwake() {
    if (!AntiAddictionSystem::IsPlatformEnable() || !AntiAddictionSystem::IsLanguageEnable())
        gameObject()->SetActive(false);
}

void AgeTipButton::OnStart() {
    // A button assigned beforehand is kept; otherwise the one on the same object is used, if there
    // is one.
    if (!button) button = gameObject()->GetComponent<engine::ui::Button>();
    if (button) button->onClick.AddListener([] { AgeTipWindow::Open(); });
}

}  // namespace OrvelGame::AntiAddiction
