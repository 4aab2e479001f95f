// The privacy consent window: agree (only once the box is ticked) or refuse, which ends the game.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace OrvelGame {
class AntiButtonLabel;
}

namespace OrvelGame::AntiAddiction {

class AddictionPrivacyWindow : public AntiWindow {
  public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionPrivacyWindow";
    static constexpr const char* RESOURCE_NAME = "AntiAddictionPrivacyWindow";

    engine::Ref<engine::ui::Button> agreeBtn;
    engine::Ref<engine::ui::Button> disagreeBtn;
    engine::Ref<engine::ui::Toggle> agreeToggle;
    engine::Ref<OrvelGame::AntiButtonLabel> agreeLabel;

    static void Open();

    void OnAgree();
    void OnDisagree();
    void ClickPrivacyBtn();
    void UpdateAgreeButton();

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

  protected:
    void OnShowIng(const Args& arg) override;
    // Consent is given or refused by its buttons; the back action cannot skip the choice.
    void OnBackScreenHandle() override {}
};

}  // namespace OrvelGame::AntiAddiction
