// The account panel.
#include "online/AccountManagePanel.h"

#include "engine/core/Log.h"
#include "online/AccountMapPanel.h"
#include "online/ChangeNicknamePanel.h"
#include "online/CloudUserInfoForm.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "ui/ModalOverlay.h"
#include "ui/NetAccountButtonPanel.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Builds the account dialog in code and fills its labels from NetworkManager::CurrentUserInfo.
// OnShow, handed to PanelView with the view, paints the cached values first, then requests fresh
// ones; a good reply replaces the cache and repaints, a failed one logs out and closes the panel.
// Renames come in through the static OnNicknameChanged, whose counter tells a reply in flight that
// its nickname is out of date.
AccountManagePanel* AccountManagePanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {760.f, 560.f}, &frame);
    auto* panel = view->AddComponent<AccountManagePanel>();
    const glm::vec2 top{0.5f, 1.f};
    panel->accountName =
        OnlineLayout::Term(frame, "Account Name", "", top, {0.f, -40.f}, {600.f, 50.f}, 32.f);
    const char* rows[] = {"MSG/account_bookmarks", "MSG/account_likes", "MSG/account_uploads",
                          "MSG/account_plays"};
    // Paired with rows by index, so a new statistic needs an entry at the same place in both
    // arrays, a higher loop bound and a line in _fill.
    engine::Ref<engine::ui::Text>* values[] = {&panel->accountBookmark, &panel->accountLike,
                                               &panel->accountUpload, &panel->accountCoin};
    for (int i = 0; i < 4; ++i) {
        const float y = -120.f - 60.f * static_cast<float>(i);
        // substr(4) drops "MSG/", so the object is named "account_likes" while the full key stays
        // the term.
        auto* label = OnlineLayout::Term(frame, std::string(rows[i]).substr(4), rows[i], top, {-120.f, y},
                                         {300.f, 44.f});
        label->alignment = engine::ui::TextAnchor::MiddleRight;
        *values[i] = OnlineLayout::Term(frame, std::string(rows[i]).substr(4) + " Value", "0", top,
                                        {120.f, y}, {200.f, 44.f});
        (*values[i])->alignment = engine::ui::TextAnchor::MiddleLeft;
    }
    // The handlers keep a Ref and test it at click time instead of holding the raw panel pointer.
    engine::Ref<AccountManagePanel> self(panel);
    auto call = [self](void (AccountManagePanel::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    const glm::vec2 bottom{0.5f, 0.f};
    OnlineLayout::Button(frame, "Manage Maps", "MSG/my_maps", bottom, {-240.f, 30.f}, {210.f, 56.f},
                         call(&AccountManagePanel::OnClickManageLevel));
    OnlineLayout::Button(frame, "Change Nickname", "MSG/change_nickname", bottom, {0.f, 30.f}, {210.f, 56.f},
                         call(&AccountManagePanel::OnClickChangeNickname));
    OnlineLayout::Button(frame, "Logout", "MSG/logout", bottom, {240.f, 30.f}, {210.f, 56.f},
                         call(&AccountManagePanel::OnClickLogout));
    OnlineLayout::Button(frame, "Close", "MSG/close", {1.f, 1.f}, {-16.f, -16.f}, {120.f, 48.f}, [self] {
        HideView(false);
        if (self) self->OnAccountPanelClosed();
    });
    // Set only here, so a panel that did not come through Build leaves the view name alone in
    // OnDestroy.
    panel->_bound = true;
    PanelView::Bind(kViewName, view, call(&AccountManagePanel::OnShow));
    return panel;
}

void AccountManagePanel::OnDestroy() {
    // If a newer panel has taken _inst in its Awake, this one must clear neither that pointer nor
    // the view binding, which both belong to the newer one.
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

void AccountManagePanel::_fill() {
    const CloudUserInfo& u = NetworkManager::CurrentUserInfo;
    OnlineLayout::SetTerm(accountName.Get(), u.nickName);
    OnlineLayout::SetTerm(accountBookmark.Get(), std::to_string(u.favoriteCount));
    OnlineLayout::SetTerm(accountLike.Get(), std::to_string(u.starCount));
    OnlineLayout::SetTerm(accountUpload.Get(), std::to_string(u.uploadCount));
    OnlineLayout::SetTerm(accountCoin.Get(), std::to_string(u.playCount));
}

void AccountManagePanel::OnShow() {
    _fill();
    engine::Ref<AccountManagePanel> self(this);
    // Taken before the request and compared in the reply: if it was 2 here and a rename has made
    // it 3, the reply's counts are used but the cached nickname stays.
    const int changes = _nicknameChanges;
    NetworkManager::ServiceModule.GetUserInfo(
        CloudUserInfoForm(),
        [self, changes](const CloudUserInfoResponse& r) {
            CloudUserInfo info = r.data.data;
            // A rename answered while this was on its way is newer than the name it carries.
            if (changes != _nicknameChanges) info.nickName = NetworkManager::CurrentUserInfo.nickName;
            // The cache is updated even if the panel is gone by now; only the repaint needs self.
            NetworkManager::CurrentUserInfo = info;
            if (self) self->_fill();
            engine::Log::Info("[AccountManagePanel] account statistics fetched");
        },
        [](const FailResponse& f) {
            engine::Log::Info("[AccountManagePanel] account statistics not fetched: " + f.code);
            NetworkManager::Logout();
            HideView(false);
            NetworkMessagePanel::ShowErrorMsg("MSG/cannot_acquire_account_info");
        });
}

void AccountManagePanel::OnClickLogout() {
    NetworkManager::Logout();
}

void AccountManagePanel::OnClickManageLevel() {
    AccountMapPanel::ShowView(false);
}

void AccountManagePanel::OnClickChangeNickname() {
    ChangeNicknamePanel::ShowView(false);
}

void AccountManagePanel::OnAccountPanelClosed() {
    ModalOverlay::DisableBlocking();
    NetAccountButtonPanel::UpdateAccountButtons();
}

void AccountManagePanel::OnNicknameChanged(const std::string& nickname) {
    // Counted with or without a panel, because a pending reply checks it either way. Only the
    // label is set below, so the caller has to keep CurrentUserInfo.nickName up to date itself:
    // that is where the reply takes the kept name from.
    ++_nicknameChanges;
    if (_inst) OnlineLayout::SetTerm(_inst->accountName.Get(), nickname);
}

}  // namespace TamselPuzzle
