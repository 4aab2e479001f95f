// The own-maps panel.
#include "online/AccountMapPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "levels/DZView.h"
#include "levels/Global.h"
#include "online/CloudMapManager.h"
#include "online/MapModifyForm.h"
#include "online/MapRemoveForm.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
// Lists the player's maps one page at a time and lets the selected one be edited, removed or
// downloaded. Paging, sorting and the replies to edits and removals all end in _load, which stores
// the page in CloudMapManager, builds a search form from that page, the sort order and the search
// field, and has CloudMapManager fill the thumb area. SetCloudMapInfo fills the details side.
// Modify and remove act on CloudMapManager::SelectedMapId, and their replies find the panel
// through Inst, which may be null by then.
void Log(const std::string& text) {
    engine::Log::Info("[AccountMapPanel] " + text);
}
}  // namespace

AccountMapPanel* AccountMapPanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {1500.f, 900.f}, &frame);
    auto* panel = view->AddComponent<AccountMapPanel>();
    engine::Ref<AccountMapPanel> self(panel);
    auto call = [self](void (AccountMapPanel::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    const glm::vec2 topLeft{0.f, 1.f};
    OnlineLayout::Term(frame, "Title", "MSG/my_maps", topLeft, {20.f, -20.f}, {400.f, 50.f}, 30.f);
    panel->searchInput = OnlineLayout::Field(frame, "Search Field", "MSG/search_by_name", topLeft,
                                             {440.f, -20.f}, {360.f, 48.f});
    OnlineLayout::Button(frame, "Search", "MSG/search", topLeft, {810.f, -20.f}, {140.f, 48.f},
                         call(&AccountMapPanel::OnClickSearchButton));
    OnlineLayout::Button(frame, "Sort", "MSG/sort_next", topLeft, {960.f, -20.f}, {160.f, 48.f}, [self] {
        if (!self) return;
        // Steps through the drop-down's indexes 1 to 7.
        static int index = 1;
        // The first click gives 2, and 7 wraps to 1 because 7 % 7 + 1 is 1, so index 0 is never
        // passed on.
        index = index % 7 + 1;
        self->OnMapSortChanged(index);
    });
    OnlineLayout::Button(frame, "Close", "MSG/close", {1.f, 1.f}, {-16.f, -16.f}, {120.f, 48.f},
                         [] { HideView(false); });
    panel->thumbArea =
        PanelLayout::Element(frame, "Thumb Area", topLeft, {20.f, -90.f}, {1000.f, 720.f})->gameObject();
    engine::GameObject* barHolder =
        PanelLayout::Element(frame, "Page Bar Holder", {0.f, 0.f}, {20.f, 20.f}, {1000.f, 56.f})
            ->gameObject();
    panel->pageBar = PageBar::Build(barHolder, PageBarType::Manage);

    engine::GameObject* details =
        PanelLayout::Element(frame, "Details", {1.f, 1.f}, {-20.f, -90.f}, {440.f, 790.f})->gameObject();
    panel->image = PanelLayout::Element(details, "Picture", {0.5f, 1.f}, {0.f, 0.f}, {420.f, 236.f})
                       ->gameObject()
                       ->AddComponent<engine::ui::Image>();
    panel->titleInput = OnlineLayout::Field(details, "Map Title Field", "MSG/map_title", {0.5f, 1.f},
                                            {0.f, -250.f}, {420.f, 44.f});
    panel->descInput = OnlineLayout::Field(details, "Map Desc Field", "MSG/map_desc", {0.5f, 1.f},
                                           {0.f, -300.f}, {420.f, 44.f}, false, 200);
    panel->stats = CloudMapStatsUI::Build(details, {0.5f, 1.f}, {0.f, -350.f});
    panel->stats->SetAuthorPanelType(AuthorDetailFrom::Manage);
    OnlineLayout::Button(details, "Modify", "MSG/modify_map", {0.f, 0.f}, {0.f, 0.f}, {136.f, 52.f},
                         call(&AccountMapPanel::OnClickModify));
    OnlineLayout::Button(details, "Remove", "MSG/remove_map", {0.5f, 0.f}, {0.f, 0.f}, {136.f, 52.f},
                         call(&AccountMapPanel::OnClickRemoveMap));
    OnlineLayout::Button(details, "Download", "MSG/download_map", {1.f, 0.f}, {0.f, 0.f}, {136.f, 52.f},
                         call(&AccountMapPanel::OnClickDownloadMap));
    // Takes the same anchor, offset and 440 by 790 size as Details, and ShowPlaceholder switches
    // it on and off. If Details moves or is resized, change this rectangle too.
    panel->placeholder = OnlineLayout::Term(frame, "Placeholder", "MSG/choose_a_map", {1.f, 1.f},
                                            {-20.f, -90.f}, {440.f, 790.f})
                             ->gameObject();
    panel->placeholder->AddComponent<engine::ui::Image>();
    // The delete confirmation.
    engine::GameObject* confirmFrame = nullptr;
    // Built on the canvas rather than inside the panel's frame and bound under its own view name,
    // which is why OnDestroy unbinds two names. Its buttons capture no panel and call static
    // functions.
    engine::GameObject* confirm = OnlineLayout::Dialog(
        canvas, std::string(DZView::DeleteCloudMap_Confirm_Panel), {600.f, 260.f}, &confirmFrame);
    OnlineLayout::Term(confirmFrame, "Text", "MSG/remove_map_confirm", {0.5f, 1.f}, {0.f, -40.f},
                       {540.f, 80.f});
    OnlineLayout::Button(confirmFrame, "Confirm Remove", "MSG/confirm", {0.5f, 0.f}, {-110.f, 30.f},
                         {200.f, 56.f}, [] { OnClickConfirmRemoveMap(); });
    OnlineLayout::Button(confirmFrame, "Cancel Remove", "MSG/cancel", {0.5f, 0.f}, {110.f, 30.f},
                         {200.f, 56.f}, [] { DZView::Hide_DeleteCloudMap_Confirm(false); });
    PanelView::Bind(DZView::DeleteCloudMap_Confirm_Panel, confirm);
    panel->_bound = true;
    PanelView::Bind(kViewName, view, call(&AccountMapPanel::OnShow));
    return panel;
}

void AccountMapPanel::Awake() {
    Inst = this;
    _cloudMapSortOrder = MapSearchSortOrder::Latest;
}

void AccountMapPanel::OnDestroy() {
    if (Inst == this) Inst = nullptr;
    if (_bound) {
        PanelView::Unbind(kViewName);
        PanelView::Unbind(DZView::DeleteCloudMap_Confirm_Panel);
    }
}

// Reads CloudMapManager::CurrentPage, so the page has to be stored before this is called. Without
// user info the author id is left empty.
MapSearchForm AccountMapPanel::_getSearchForm() const {
    MapSearchForm form;
    form.searchType = MapSearchType::AuthorId;
    form.search = TamselGame::user.CurrentUserInfo ? TamselGame::user.CurrentUserInfo->userId : std::string();
    form.queryCount = CloudMapManager::PerPage();
    // Counts maps, not pages: with 12 maps per page, page index 2 would start at map 24.
    form.fromIndex = CloudMapManager::PerPage() * CloudMapManager::CurrentPage;
    form.sort = _cloudMapSortOrder;
    // A typed name replaces both the search type and the author id set above; the page range and
    // sort order still apply.
    if (searchInput && !searchInput->text().empty()) {
        form.searchType = MapSearchType::MapName;
        form.search = searchInput->text();
        Log("按地图名检索");
    }
    return form;
}

void AccountMapPanel::_load(int page, PageBar* bar) {
    // Static, so a reply that arrives after the panel is gone can still call it. Without a panel
    // there is no form or thumb area to use, and the stored page stays as it was.
    if (!Inst) return;
    // Must come before _getSearchForm, which works out fromIndex from it; the other way round, the
    // previous page would be requested again.
    CloudMapManager::CurrentPage = page;
    CloudMapManager::GetPage(Inst->_getSearchForm(), Inst->thumbArea.Get(), CloudThumbType::AccountMapManage,
                             bar);
}

void AccountMapPanel::_loadFirstPage() {
    _load(0, pageBar.Get());
    // The details may still show a map that has just been removed, so they give way to the prompt
    // until another is chosen.
    ShowPlaceholder(true);
}

void AccountMapPanel::OnPageFirst(PageBar* bar) {
    _load(0, bar);
}
void AccountMapPanel::OnPagePrev(PageBar* bar) {
    if (CloudMapManager::CurrentPage > 0) _load(CloudMapManager::CurrentPage - 1, bar);
}
void AccountMapPanel::OnPageNext(PageBar* bar) {
    // Page indexes start at 0: with 5 pages the last index is 4, and since 4 < 4 fails, Next does
    // nothing there.
    if (CloudMapManager::CurrentPage < CloudMapManager::GetTotalPage() - 1)
        _load(CloudMapManager::CurrentPage + 1, bar);
}
void AccountMapPanel::OnPageLast(PageBar* bar) {
    _load(CloudMapManager::GetTotalPage() - 1, bar);
}
void AccountMapPanel::OnPageIndex(int index, PageBar* bar) {
    _load(index, bar);
}

void AccountMapPanel::OnMapSortChanged(int order) {
    _cloudMapSortOrder = NetworkManager::GetMapSortOrderByIndex(order);
    // A new order moves maps between pages, so the old page index no longer means anything and the
    // list restarts at page 0. The order must be stored first, as the load reads it.
    OnPageFirst(pageBar.Get());
    Log("sort order " + std::to_string(static_cast<int>(_cloudMapSortOrder)));
}

void AccountMapPanel::ShowPlaceholder(bool shown) {
    if (placeholder) placeholder->SetActive(shown);
}

void AccountMapPanel::SetCloudMapInfo(const MapItemData* data, const std::string& picture) {
    if (!Inst) return;
    if (Inst->image) {
        // Groups as (picture.empty() && Global::Inst) ? default : picture, so Global::Inst is read
        // only when it is not null. With no picture and no Global, the texture becomes the empty
        // string.
        Inst->image->texture =
            picture.empty() && Global::Inst ? Global::Inst->assets.defaultLevelThumbnail : picture;
    }
    // Null data still changes the picture above, but leaves the title, description and statistics
    // as they were.
    if (!data) return;
    if (Inst->titleInput) Inst->titleInput->SetText(data->mapTitle);
    if (Inst->descInput) Inst->descInput->SetText(data->mapDesc);
    if (Inst->stats) {
        Inst->stats->SetStats(data->creatorUserId, data->nickName, data->updateTime, data->playCount,
                              data->starCount, data->playTime, data->favoriteCount, data->difficult);
    }
}

void AccountMapPanel::OnClickModify() {
    // Shown before the request goes out, so that the reply's Hide or error message comes after it
    // and replaces it.
    NetworkMessagePanel::Wait("MSG/please_wait");
    NetworkManager::ServiceModule.ModifyMap(
        MapModifyForm(CloudMapManager::SelectedMapId, titleInput ? titleInput->text() : "",
                      descInput ? descInput->text() : ""),
        [](const MapSearchSuccessResponse&) {
            Log("修改成功");
            NetworkMessagePanel::Hide();
            // Reloads the page the player is on, so the list shows the new title without losing
            // their place. Inst is looked up when the reply arrives, since the lambda captures
            // nothing.
            _load(CloudMapManager::CurrentPage, Inst ? Inst->pageBar.Get() : nullptr);
        },
        [](const FailResponse& f) {
            Log("修改失败：" + f.message);
            NetworkMessagePanel::ShowErrorMsg("MSG/operation_failed");
        });
}

void AccountMapPanel::OnClickRemoveMap() {
    DZView::Show_DeleteCloudMap_Confirm(false);
}

// Static, because the confirmation's button holds no panel. The dialog closes before the wait
// message appears, so the removal cannot be confirmed twice from it.
void AccountMapPanel::OnClickConfirmRemoveMap() {
    DZView::Hide_DeleteCloudMap_Confirm(false);
    NetworkMessagePanel::Wait("MSG/please_wait");
    NetworkManager::ServiceModule.RemoveMap(
        MapRemoveForm(CloudMapManager::SelectedMapId),
        [](const MapSearchSuccessResponse&) {
            Log("删除成功");
            // Returns to page 0 instead of the current page: if the removed map was the only one
            // on the last page, that page index would now lie past the end.
            if (Inst) Inst->_loadFirstPage();
            NetworkMessagePanel::Hide();
        },
        [](const FailResponse& f) {
            Log("删除地图失败：" + f.message);
            NetworkMessagePanel::ShowErrorMsg("MSG/operation_failed");
        });
}

void AccountMapPanel::OnClickDownloadMap() {
    Log("OnClickDownloadMap");
    if (CloudMapManager::Inst) CloudMapManager::Inst->DownSelectedMap();
}

}  // namespace TamselPuzzle
