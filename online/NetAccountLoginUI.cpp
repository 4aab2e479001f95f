// The login form.
#include "online/NetAccountLoginUI.h"

#include "input/ControlManager.h"
#include "levels/SystemTool.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"

namespace TamselPuzzle {

// Drives the login form: Init clears both fields and then restores the last name, and Update
// checks them every frame. A click or the submit key leads to OnClickAccountLogin, which hands
// name and password to NetworkManager.
void NetAccountLoginUI::Init() {
    if (accountInput) accountInput->Init();
    if (passwordInput) passwordInput->Init();
    // The last login name comes back; no password is ever stored.
    if (accountInput && SystemTool::Inst)
        accountInput->Fill(SystemTool::Inst->CurrentSettings.last_login_user);
}

void NetAccountLoginUI::Update() {
    const bool accountOk = accountInput && accountInput->CheckInput();
    // Called for its tip alone; the button depends on the account name.
    if (passwordInput) passwordInput->CheckToTips();
    if (loginButton) loginButton->interactable = accountOk;
    if (ControlManager::IsButtonDown_SubmitInput()) OnClickAccountLogin();
}

void NetAccountLoginUI::OnClickAccountLogin() {
    const std::string password = passwordInput ? passwordInput->InputStr() : std::string();
    // An empty password ends here, before the waiting message goes up and before anything is sent.
    if (password.empty()) {
        NetworkMessagePanel::ShowErrorMsg("MSG/please_input_password");
        return;
    }
    NetworkMessagePanel::Wait("MSG/logging_in");
    NetworkManager::AccountLogin(accountInput ? accountInput->InputStr() : std::string(), password);
}

}  // namespace TamselPuzzle
