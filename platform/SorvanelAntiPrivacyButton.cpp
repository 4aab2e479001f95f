/*
 * Connects a localised button to the privacy display of the anti-addiction system. Build creates
 * it hidden, Start attaches OnClick, and OnClick starts the system for a registered player before
 * it asks for the privacy display.
 */
#include "platform/SorvanelAntiPrivacyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

using namespace OrvelGame::AntiAddiction;

void SorvanelAntiPrivacyButton::Start() {
    // With no Button on the same object nothing is attached, and OnClick runs only when called
    // directly.
    if (auto* b = gameObject()->GetComponent<engine::ui::Button>())
        b->onClick.AddListener([this] { OnClick(); });
}

void SorvanelAntiPrivacyButton::OnClick() {
    engine::Log::Info("ShowPrivacy");
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    if (system->IsRegistered()) system->StartSystem(std::nullopt);
    system->ShowPrivacy();
}

SorvanelAntiPrivacyButton* SorvanelAntiPrivacyButton::Build(engine::GameObject* parent) {
    auto* button =
        PanelLayout::MakeButton(parent, "Privacy Button", engine::Localization::Get("Anti/privacy_button"),
                                "", {0.f, 1.f}, {150.f, -20.f}, {200.f, 110.f});
    auto* c = button->gameObject()->AddComponent<SorvanelAntiPrivacyButton>();
    button->gameObject()->SetActive(false);
    return c;
}

}  // namespace TamselPuzzle
