/*
 * Deactivates its object on awake unless both platform and language are enabled, and on start
 * links the Button on the same object, if there is one, to ShowPrivacy.
 */
#include "platform/antiaddiction/AntiPrivacyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"

namespace OrvelGame::AntiAddiction {

void AntiPrivacyButton::OnAwake() {
    if (!AntiAddictionSystem::IsPlatformEnable() || !AntiAddictionSystem::IsLanguageEnable())
        gameObject()->SetActive(false);
}

void AntiPrivacyButton::OnStart() {
    if (auto* b = gameObject()->GetComponent<engine::ui::Button>())
        b->onClick.AddListener([] { AntiAddictionSystem::Instance()->ShowPrivacy(); });
}

}  // namespace OrvelGame::AntiAddiction
