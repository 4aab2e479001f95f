/*
 * Builds the consent window in code and ties its agree button to a tick box. BuildTemplate creates
 * the controls and connects their clicks; each showing then starts unticked, and each change of
 * the box passes through UpdateAgreeButton, which sets both the button and its label colour.
 * Agreeing records the consent and closes the window, while refusing closes it and quits.
 */
#include "platform/antiaddiction/AddictionPrivacyWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiButtonLabel.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiSaveDB.h"
#include "platform/antiaddiction/AntiWindowLayout.h"
#include "platform/antiaddiction/PrivacyDetailWindow.h"

namespace OrvelGame::AntiAddiction {

void AddictionPrivacyWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {});
}

// Reads the toggle itself instead of taking a value, so building, showing and ticking share one
// rule. A missing toggle counts as unticked. The label takes the opposite flag to the button: true
// means disabled.
void AddictionPrivacyWindow::UpdateAgreeButton() {
    const bool on = agreeToggle && agreeToggle->isOn();
    if (agreeBtn) agreeBtn->interactable = on;
    if (agreeLabel) agreeLabel->UpdateLabelState(!on);
}

void AddictionPrivacyWindow::OnShowIng(const Args&) {
    if (agreeToggle) agreeToggle->SetIsOn(false);
    // Called directly, so the button is right even if setting the toggle raises no change event,
    // for instance when it was already off.
    UpdateAgreeButton();
}

void AddictionPrivacyWindow::OnAgree() {
    // Written now, persisted by the record's next save.
    AntiSaveDB::SetHasAgreePrivacy(true);
    AntiGUIControl::CloseWindow(screenName);
}

// Writes nothing to the record, so the stored consent flag stays as it was.
void AddictionPrivacyWindow::OnDisagree() {
    AntiGUIControl::CloseWindow(screenName);
    AntiAddictionSystem::QuitGame();
}

void AddictionPrivacyWindow::ClickPrivacyBtn() {
    PrivacyDetailWindow::Open();
}

engine::GameObject* AddictionPrivacyWindow::BuildTemplate(engine::GameObject* parent) {
    auto frame = AntiWindowLayout::MakeFrame(parent, RESOURCE_NAME, "Anti/privacy_title", {1000.f, 640.f});
    auto* window = frame.root->AddComponent<AddictionPrivacyWindow>();
    window->child = frame.panel;
    auto* body =
        AntiWindowLayout::MakeText(frame.panel, "Body", AntiWindowLayout::Term("Anti/privacy_consent_body"),
                                   {0.5f, 1.f}, {0.f, -100.f}, {900.f, 200.f}, 28.f);
    body->alignment = engine::ui::TextAnchor::UpperLeft;
    auto* read = AntiWindowLayout::MakeButton(frame.panel, "PrivacyTextButton", "Anti/privacy_read",
                                              {0.5f, 0.5f}, {0.f, -20.f}, {420.f, 64.f});
    // The listeners keep a raw pointer to the window. Its component sits on the root above these
    // controls, so it has to live as long as they can be clicked.
    read->onClick.AddListener([window] { window->ClickPrivacyBtn(); });
    window->agreeToggle =
        AntiWindowLayout::MakeToggle(frame.panel, "AgreeToggle", "Anti/privacy_toggle", {0.f, -110.f});
    window->agreeToggle->onValueChanged.AddListener([window](bool) { window->UpdateAgreeButton(); });
    auto* agree = AntiWindowLayout::MakeButton(frame.panel, "AgreeButton", "Anti/button_agree", {0.5f, 0.f},
                                               {180.f, 50.f}, {300.f, 80.f});
    agree->onClick.AddListener([window] { window->OnAgree(); });
    window->agreeBtn = agree;
    auto* label = agree->gameObject()->AddComponent<OrvelGame::AntiButtonLabel>();
    // Looks up the caption that MakeButton put under the button, so the label component can be set
    // up only after the button exists.
    label->text = agree->gameObject()->GetComponentInChildren<engine::ui::Text>();
    label->normalColor = {1.f, 1.f, 1.f, 1.f};
    label->disableColor = {0.6f, 0.6f, 0.65f, 1.f};
    window->agreeLabel = label;
    auto* disagree = AntiWindowLayout::MakeButton(frame.panel, "DisagreeButton", "Anti/button_disagree",
                                                  {0.5f, 0.f}, {-180.f, 50.f}, {300.f, 80.f});
    disagree->onClick.AddListener([window] { window->OnDisagree(); });
    window->disagreeBtn = disagree;
    // Has to come after the toggle, button and label are assigned: UpdateAgreeButton skips null
    // references silently, and an earlier call would leave the button in its default state.
    window->UpdateAgreeButton();
    return frame.root;
}

}  // namespace OrvelGame::AntiAddiction
