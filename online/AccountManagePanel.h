// The account panel (view "General"/"Account Manage Panel"): the player's statistics, logout, the own
// maps and the nickname dialog.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class AccountManagePanel : public engine::Component, public GeneralViewPanel<AccountManagePanel> {
  public:
    static constexpr const char* kViewName = "Account Manage Panel";
    static inline AccountManagePanel* _inst = nullptr;
    // Counts nickname changes: statistics asked for before a change carry the old nickname.
    static inline int _nicknameChanges = 0;

    engine::Ref<engine::ui::Text> accountName;
    engine::Ref<engine::ui::Text> accountBookmark;
    engine::Ref<engine::ui::Text> accountLike;
    engine::Ref<engine::ui::Text> accountUpload;
    engine::Ref<engine::ui::Text> accountCoin;

    static AccountManagePanel* Build(engine::GameObject* canvas);
    void Awake() override { _inst = this; }
    void OnDestroy() override;

    void OnShow();
    void OnClickLogout();
    void OnClickManageLevel();
    void OnClickChangeNickname();
    void OnAccountPanelClosed();
    static void OnNicknameChanged(const std::string& nickname);

  private:
    void _fill();
    bool _bound = false;
};

}  // namespace TamselPuzzle
