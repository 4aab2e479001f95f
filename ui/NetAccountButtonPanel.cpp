// The title's account buttons.
#include "ui/NetAccountButtonPanel.h"

#include "engine/ui/Views.h"
#include "levels/DZView.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/TamselGame.h"
#include "ui/DialogLayout.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
// A panel that comes with the account screens: until it has its widgets the player is told so.
void ShowAccountScreen(const char* view) {
    // For a panel without widgets the overlay stays as it was, since there would be no panel on
    // screen to close and release it.
    if (!PanelView::IsBound("General", view)) {
        NetworkMessagePanel::ShowErrorMsg("MSG/not_available_yet");
        engine::Views::Show("General", view, false);
        return;
    }
    // The overlay goes on first, so the scene is already blocked when the panel appears.
    ModalOverlay::EnableBlocking();
    engine::Views::Show("General", view, false);
}
}  // namespace

// Builds both buttons and then picks the one to show. That last step works through _inst, which
// Awake sets, so it needs Awake to have run when AddComponent returns.
NetAccountButtonPanel* NetAccountButtonPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Net Account Button Holder")->gameObject();
    auto* panel = holder->AddComponent<NetAccountButtonPanel>();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {1.f, 1.f}, {-24.f, -24.f}, {360.f, 72.f})->gameObject();
    panel->loginButton = PanelLayout::MakeButton(view, "Login", DialogLayout::Term("Menu/login"), "",
                                                 {1.f, 0.5f}, {0.f, 0.f}, {240.f, 64.f});
    panel->loginButton->onClick.AddListener([] { OnLoginButton(); });
    // Anchored at the same right edge as the login button; the two may overlap because
    // UpdateAccountButtons keeps just one of them active.
    panel->accountButton = PanelLayout::MakeButton(view, "Account", DialogLayout::Term("Menu/account"), "",
                                                   {1.f, 0.5f}, {0.f, 0.f}, {340.f, 64.f});
    panel->accountButton->onClick.AddListener([] { OnAccountButton(); });
    // The label is looked up by name, so this depends on MakeButton giving its text child the name
    // "Caption".
    panel->accountLabel = panel->accountButton->gameObject()
                              ->transform()
                              ->Find("Caption")
                              ->gameObject()
                              ->GetComponent<engine::ui::Text>();
    panel->_bound = true;
    PanelView::Bind(kViewName, view);
    DZView::Show_LoginButton_Panel(true);
    UpdateAccountButtons();
    return panel;
}

void NetAccountButtonPanel::OnDestroy() {
    // If a newer panel has taken over _inst, the view name belongs to that one, and unbinding here
    // would cut it off.
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

// Call it after a login or logout: the buttons do not poll the login state. Without a panel it
// does nothing, so it can be called from scenes that have none.
void NetAccountButtonPanel::UpdateAccountButtons() {
    if (!_inst) return;
    const bool login = NetworkManager::IsLogin();
    if (_inst->accountButton) _inst->accountButton->gameObject()->SetActive(login);
    if (_inst->loginButton) _inst->loginButton->gameObject()->SetActive(!login);
    UpdateLoginName();
}

// Shows the nickname, or the general account caption while there is no user info.
void NetAccountButtonPanel::UpdateLoginName() {
    if (!_inst || !_inst->accountLabel) return;
    const auto& user = TamselGame::user.CurrentUserInfo;
    _inst->accountLabel->text = user ? user->nickName : DialogLayout::Term("Menu/account");
}

void NetAccountButtonPanel::OnLoginButton() {
    ShowAccountScreen(kLoginPanel);
}

void NetAccountButtonPanel::OnAccountButton() {
    ShowAccountScreen(kAccountPanel);
}

}  // namespace TamselPuzzle
