// The free play browser's cloud side.
#include "online/FreePlayCloudSide.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "levels/Global.h"
#include "levels/SceneLocal.h"
#include "online/AuthorDetailPanel.h"
#include "online/CloudMapManager.h"
#include "online/NetworkManager.h"
#include "ui/DialogLayout.h"
#include "ui/FreePlayPanel.h"
#include "ui/MapInfoPanel.h"
#include "ui/PanelLayout.h"
#include "world/Utils.h"

namespace TamselPuzzle {

MapSearchForm FreePlayCloudSide::CloudForm() {
    MapSearchForm form;
    form.queryCount = CloudMapManager::PerPage();
    form.fromIndex = form.queryCount * CloudMapManager::CurrentPage;
    form.sort = _cloudMapSortOrder;
    if (!searchText.empty()) {
        form.searchType = searchByAuthor ? MapSearchType::AuthorName : MapSearchType::MapName;
        form.search = searchText;
    }
    return form;
}

MapSearchForm FreePlayCloudSide::BookmarkForm() {
    MapSearchForm form = CloudForm();
    form.filter = MapSearchFilterType::Bookmarked;
    return form;
}

void FreePlayCloudSide::Join() {
    FreePlayPanel::OnlineTab = [](const std::string& tab, engine::GameObject* area, engine::GameObject* bar) {
        Open(tab, area, bar);
    };
    CloudMapManager::ShowCloudMapInfo = [](const MapItemData& item, const std::string& picture) {
        MapInfoPanel* info = FreePlayPanel::Inst ? FreePlayPanel::Inst->mapInfoPanel.Get() : nullptr;
        if (!info) return;
        if (info->titleField) info->titleField->text = Utils::AvoidEmptyMapTitle(item.mapTitle);
        if (info->descField) info->descField->text = item.mapDesc;
        if (info->statsField) info->statsField->text = item.nickName + "  " + item.updateTime;
        if (info->image) {
            info->image->texture =
                picture.empty() && Global::Inst ? Global::Inst->assets.defaultLevelThumbnail : picture;
            info->image->color = {1.f, 1.f, 1.f, 1.f};
        }
        info->hasPicture = !picture.empty();
    };
    CloudMapManager::ShowPlaceholders = [](bool shown) {
        if (FreePlayPanel::Inst && FreePlayPanel::Inst->placeholder)
            FreePlayPanel::Inst->placeholder->SetActive(shown);
    };
    AuthorDetailPanel::LoadAuthorMaps = [](const std::string& userId) {
        engine::Log::Info("[FreePlayPanel] LoadAuthorMaps " + userId);
        AuthorDetailPanel::HideView(false);
        if (!FreePlayPanel::Inst) return;
        if (FreePlayPanel::Inst->toggleCloud) FreePlayPanel::Inst->toggleCloud->SetIsOnWithoutNotify(true);
        FreePlayPanel::Inst->OnToggleTab("cloud");
    };
}

CloudMapButtonsUI* FreePlayCloudSide::ActionButtons(engine::GameObject* content) {
    if (!content) return nullptr;
    if (auto* t = content->transform()->Find("Cloud Buttons"))
        return t->gameObject()->GetComponent<CloudMapButtonsUI>();
    engine::GameObject* holder = PanelLayout::Cover(content, "Cloud Buttons")->gameObject();
    auto row = DialogLayout::ButtonRow(holder,
                                       {{"Report", "MSG/report", ""},
                                        {"Bookmark", "MSG/bookmark", ""},
                                        {"Like", "MSG/like", ""},
                                        {"Save Here", "MSG/download_map", ""},
                                        {"Play", "Menu/play", ""}},
                                       28.f, {200.f, 64.f});
    auto* ui = holder->AddComponent<CloudMapButtonsUI>();
    ui->usage = CloudMapButtonsUsage::Title;
    ui->likeButton = row[2];
    ui->bookmarkButton = row[1];
    auto mark = [](engine::ui::Button* b) {
        auto* m = PanelLayout::Element(b->gameObject(), "Checked", {1.f, 1.f}, {-4.f, -4.f}, {16.f, 16.f})
                      ->gameObject();
        m->AddComponent<engine::ui::Image>()->color = {0.95f, 0.45f, 0.4f, 1.f};
        m->SetActive(false);
        return m;
    };
    ui->likeChecked = mark(row[2]);
    ui->bookmarkChecked = mark(row[1]);
    engine::Ref<CloudMapButtonsUI> self(ui);
    row[0]->onClick.AddListener([self] {
        if (self) self->OnClickReport();
    });
    row[1]->onClick.AddListener([self] {
        if (self) self->OnClickBookmark();
    });
    row[2]->onClick.AddListener([self] {
        if (self) self->OnClickLike();
    });
    row[3]->onClick.AddListener([] {
        if (CloudMapManager::Inst) CloudMapManager::Inst->DownSelectedMap();
    });
    row[4]->onClick.AddListener([] {
        if (CloudMapManager::Inst) CloudMapManager::Inst->StartSelectedMap();
    });
    return ui;
}

void FreePlayCloudSide::Open(const std::string& tab, engine::GameObject* thumbArea,
                             engine::GameObject* pageBarHolder) {
    _tab = tab;
    if (thumbArea && thumbArea->transform()->parent()) {
        CloudMapButtonsUI* buttons = ActionButtons(thumbArea->transform()->parent()->gameObject());
        if (CloudMapManager::Inst) CloudMapManager::Inst->titleButtons = buttons;
        if (SceneLocal::Inst && buttons) SceneLocal::Inst->cloudMapButtonsUI = buttons->gameObject();
    }
    _area = thumbArea;
    CloudPageBar* bar = pageBarHolder ? pageBarHolder->GetComponentInChildren<CloudPageBar>() : nullptr;
    if (pageBarHolder && !bar) bar = CloudPageBar::Build(pageBarHolder);
    if (bar) bar->onPage = [](int page) { LoadPage(page); };
    _bar = bar;
    _cloudMapSortOrder = tab == "bookmark" ? MapSearchSortOrder::BookmarkTime : MapSearchSortOrder::Trend;
    CloudMapManager::IsBookmarkTab = [] { return IsBookmarkTab(); };
    CloudMapManager::UpdateBookmarkPage = [] { UpdateBookmarkPage(); };
    LoadPage(0);
}

void FreePlayCloudSide::LoadPage(int page) {
    if (!_area) return;
    CloudMapManager::CurrentPage = page;
    const bool bookmark = IsBookmarkTab();
    CloudMapManager::GetPage(bookmark ? BookmarkForm() : CloudForm(), _area.Get(),
                             bookmark ? CloudThumbType::BookmarkMap : CloudThumbType::CloudMap, _bar.Get());
}

void FreePlayCloudSide::OnCloudMapSortChanged(int index) {
    _cloudMapSortOrder = NetworkManager::GetMapSortOrderByIndex(index);
    LoadPage(0);
}

void FreePlayCloudSide::OnBookmarkMapSortChanged(int index) {
    if (index == 0) _cloudMapSortOrder = MapSearchSortOrder::BookmarkTime;
    if (index == 1) _cloudMapSortOrder = MapSearchSortOrder::Latest;
    if (index == 2) _cloudMapSortOrder = MapSearchSortOrder::BookmarkCount;
    LoadPage(0);
}

void FreePlayCloudSide::UpdateBookmarkPage() {
    if (!IsBookmarkTab()) return;
    _cloudMapSortOrder = MapSearchSortOrder::BookmarkTime;
    LoadPage(0);
}

}  // namespace TamselPuzzle
