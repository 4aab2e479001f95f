// The free play browser's cloud side.
#include "online/FreePlayCloudSide.h"

#include "engine/core/Log.h"
#include "online/CloudMapManager.h"
#include "online/NetworkManager.h"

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

void FreePlayCloudSide::Open(const std::string& tab, engine::GameObject* thumbArea,
                             engine::GameObject* pageBarHolder) {
    _tab = tab;
    _area = thumbArea;
    CloudPageBar* bar = pageBarHolder ? pageBarHolder->GetComponentInChildren<CloudPageBar>() : nullptr;
    if (pageBarHolder && !bar) bar = CloudPageBar::Build(pageBarHolder);
    if (bar) bar->onPage = [](int page) { LoadPage(page); };
    _bar = bar;
    _cloudMapSortOrder = tab == "bookmark" ? MapSearchSortOrder::BookmarkTime : MapSearchSortOrder::Trend;
    CloudMapManager::ShowCloudMapInfo = nullptr;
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
