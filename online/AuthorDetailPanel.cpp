// The author view.
#include "online/AuthorDetailPanel.h"

#include "engine/core/Log.h"
#include "online/CloudUserInfoByIDForm.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Builds the author dialog and fills it from the service on request. Build creates the widgets,
// keeps references to those that change and registers the view. Show stores the player's id, puts
// up a wait message and asks for the record; a successful answer fills the texts and opens the
// view. The static _inst links these steps, so Show does nothing before a panel is awake.
AuthorDetailPanel* AuthorDetailPanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {640.f, 480.f}, &frame);
    auto* panel = view->AddComponent<AuthorDetailPanel>();
    const glm::vec2 top{0.5f, 1.f};
    panel->nickName = OnlineLayout::Term(frame, "Nickname", "", top, {0.f, -36.f}, {560.f, 50.f}, 30.f);
    const char* terms[] = {"MSG/account_bookmarks", "MSG/account_likes", "MSG/account_uploads",
                           "MSG/account_plays"};
    // Runs parallel to `terms`: the shared index pairs a label with its value, so both lists must
    // be reordered together.
    engine::Ref<engine::ui::Text>* values[] = {&panel->favoriteCount, &panel->starCount, &panel->uploadCount,
                                               &panel->playCount};
    for (int i = 0; i < 4; ++i) {
        // Rows step down by 56: row 0 sits at -110 and row 3 at -278.
        const float y = -110.f - 56.f * static_cast<float>(i);
        OnlineLayout::Term(frame, std::string("Label ") + std::to_string(i), terms[i], top, {-110.f, y},
                           {300.f, 44.f});
        *values[i] = OnlineLayout::Term(frame, std::string("Value ") + std::to_string(i), "0", top,
                                        {150.f, y}, {180.f, 44.f});
    }
    engine::Ref<AuthorDetailPanel> self(panel);
    panel->authorMapsButton = OnlineLayout::Button(frame, "Author Maps", "MSG/author_maps", {0.5f, 0.f},
                                                   {-110.f, 30.f}, {200.f, 56.f}, [self] {
                                                       if (self) self->OnClickAuthorLevel();
                                                   });
    OnlineLayout::Button(frame, "Close", "MSG/close", {0.5f, 0.f}, {110.f, 30.f}, {200.f, 56.f},
                         [] { HideView(false); });
    panel->_bound = true;
    PanelView::Bind(kViewName, view);
    return panel;
}

void AuthorDetailPanel::OnDestroy() {
    // Another panel may have taken over _inst; clearing it only when it points here keeps that one
    // reachable.
    if (_inst == this) _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

void AuthorDetailPanel::Show(AuthorDetailFrom from, const std::string& userId) {
    if (!_inst) return;
    _inst->_creatorID = userId;
    NetworkMessagePanel::Wait("MSG/please_wait");
    NetworkManager::ServiceModule.GetUserInfoByID(
        CloudUserInfoByIDForm(userId),
        [from](const CloudUserInfoResponse& r) {
            engine::Log::Info("[AuthorDetailPanel] 下载账号信息成功");
            // Hidden before the test below, so the wait message goes away even if the panel was
            // destroyed during the request.
            NetworkMessagePanel::Hide();
            if (!_inst) return;
            const CloudUserInfo& u = r.data.data;
            OnlineLayout::SetTerm(_inst->nickName.Get(), u.nickName);
            OnlineLayout::SetTerm(_inst->favoriteCount.Get(), std::to_string(u.favoriteCount));
            OnlineLayout::SetTerm(_inst->starCount.Get(), std::to_string(u.starCount));
            OnlineLayout::SetTerm(_inst->uploadCount.Get(), std::to_string(u.uploadCount));
            OnlineLayout::SetTerm(_inst->playCount.Get(), std::to_string(u.playCount));
            _inst->_openedFrom = from;
            // Set on every showing, so a button hidden for Manage comes back when the view is next
            // opened from elsewhere.
            if (_inst->authorMapsButton)
                _inst->authorMapsButton->gameObject()->SetActive(from != AuthorDetailFrom::Manage);
            ShowView(false);
        },
        [](const FailResponse& f) {
            engine::Log::Info("[AuthorDetailPanel] 下载账号信息失败：" + f.message);
            NetworkMessagePanel::ShowErrorMsg("MSG/operation_failed");
        });
}

void AuthorDetailPanel::OnClickAuthorLevel() {
    engine::Log::Info("OnClickAuthorLevel");
    // Calling an empty std::function would throw, hence the test.
    if (LoadAuthorMaps) LoadAuthorMaps(_creatorID);
}

}  // namespace TamselPuzzle
