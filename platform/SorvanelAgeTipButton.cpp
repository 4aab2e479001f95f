/*
 * Turns a click on the age badge into opening the age tip window. Build creates the hidden button
 * and adds this component; Start sets the caption from the shared setting and attaches OnClick.
 * For a registered player, OnClick starts the system before it opens the window.
 */
#include "platform/SorvanelAgeTipButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AgeTipBadge.h"
#include "platform/antiaddiction/AgeTipWindow.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"

namespace TamselPuzzle {

using namespace OrvelGame::AntiAddiction;

void SorvanelAgeTipButton::Start() {
    // Build has already stored its button, so the lookup serves a component added another way.
    // Without a button no click is attached.
    if (!button) button = gameObject()->GetComponent<engine::ui::Button>();
    if (auto* caption = gameObject()->GetComponentInChildren<engine::ui::Text>())
        caption->text = AgeTipBadge::Caption(AntiSetting::Instance().aboveAge);
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void SorvanelAgeTipButton::OnClick() {
    engine::Log::Info("ShowAgeTip");
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    if (system->IsRegistered()) system->StartSystem(std::nullopt);
    AgeTipWindow::Open();
}

SorvanelAgeTipButton* SorvanelAgeTipButton::Build(engine::GameObject* parent) {
    auto* button = AgeTipBadge::Make(parent, "Age Tip Button", AgeTipType::Eight, 0.f);
    auto* c = button->gameObject()->AddComponent<SorvanelAgeTipButton>();
    c->button = button;
    button->gameObject()->SetActive(false);
    return c;
}

}  // namespace TamselPuzzle
