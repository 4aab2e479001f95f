// The title scene's flow.
#include "levels/TitleScene.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/NCM.h"
#include "online/AccountManagePanel.h"
#include "online/AccountMapPanel.h"
#include "online/ChangeNicknamePanel.h"
#include "online/NetworkLoginPanel.h"
#include "online/NetworkManager.h"
#include "platform/PlatformManager.h"
#include "ui/ModalOverlay.h"
#include "ui/NetAccountButtonPanel.h"
#include "ui/StoryBookManager.h"

namespace TamselPuzzle {

namespace {
void TitleLog(const std::string& line) {
    engine::Log::Info("[TitleScene] " + line);
}
bool Visible(const char* view) {
    return engine::Views::IsVisible(NCM::kGeneral, view);
}
}  // namespace

void TitleScene::Awake() {
    Inst = this;
    _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
}

void TitleScene::Update() {
    if (ControlManager::IsButtonDown_ClosePanel()) CheckBackEvent();
}

void TitleScene::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void TitleScene::SelectMap(const std::string& levelName) {
    TitleLog("SelectMap : " + levelName);
    if (!Inst || !Inst->_fsmOwner) throw std::logic_error("TitleScene.SelectMap: no title scene graph");
    Inst->_fsmOwner->SendEvent("SelectMap", levelName);
}

void TitleScene::CheckBackEvent() {
    TitleLog("CheckBackEvent");
    if (Visible(NCM::kFreePlayPanel)) {
        TitleLog("close free play panel");
        if (Inst && Inst->_fsmOwner) Inst->_fsmOwner->SendEvent("Close Free Play");
    } else if (Visible(NCM::kSettingPanel)) {
        TitleLog("close setting panel");
        NCM::Title_HideSettingPanel();
    } else if (Visible(AccountMapPanel::kViewName)) {
        TitleLog("close cloud map manage panel");
        AccountMapPanel::HideView(false);
    } else if (Visible(NetworkLoginPanel::kViewName)) {
        TitleLog("close network login panel");
        NetworkLoginPanel::HideView(false);
    } else if (Visible(ChangeNicknamePanel::kViewName)) {
        TitleLog("close change nickname panel");
        ChangeNicknamePanel::HideView(false);
    } else if (Visible(AccountManagePanel::kViewName)) {
        TitleLog("close account manage panel");
        ModalOverlay::DisableBlocking();
        AccountManagePanel::HideView(false);
    } else if (StoryBookManager::State != StoryBookState::Closed) {
        TitleLog("close book");
        StoryBookManager::OnBackButton();
    } else if (PlatformManager::Inst &&
               PlatformManager::Inst->build.targetPlatform == BuildTargetPlatform::Android) {
        TitleLog("quit");
        if (engine::Engine::Inst()) engine::Engine::Inst()->Quit();
    }
}

void TitleScene::CheckLogin() {
    if (!PlatformManager::Inst || !PlatformManager::Inst->build.askForLoginOnStart) return;
    TitleLog("CheckLogin");
    if (_firstEnterCheckLoginFlag && !NetworkManager::IsLogin()) {
        TitleLog("first entry without a login: ask for one");
        NetAccountButtonPanel::OnLoginButton();
    }
    _firstEnterCheckLoginFlag = false;
}

}  // namespace TamselPuzzle
