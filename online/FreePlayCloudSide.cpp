// The free play browser's cloud side.
#include "online/FreePlayCloudSide.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "levels/Global.h"
#include "levels/SceneLocal.h"
#include "online/AuthorDetailPanel.h"
#include "online/CloudMapManager.h"
#include "online/NetworkManager.h"
#include "online/OnlineLayout.h"
#include "ui/DialogLayout.h"
#include "ui/DropdownTerms.h"
#include "ui/FreePlayPanel.h"
#include "ui/MapInfoPanel.h"
#include "ui/PanelLayout.h"
#include "world/Utils.h"

namespace TamselPuzzle {

// Connects the free play panel's online tabs to CloudMapManager. Join installs the callbacks;
// opening a tab runs Open, which finds or builds the widgets, remembers the tab's thumbnail area
// and page bar, and loads page 0. Searching, sorting and paging change the shared search text,
// sort order or CloudMapManager::CurrentPage and then end in _request, which builds a form from
// that state and asks for the page. So the state has to be written before _request runs. Both tabs
// share the search, the sort order and the current page.
MapSearchForm FreePlayCloudSide::CloudForm() {
    MapSearchForm form;
    form.queryCount = CloudMapManager::PerPage();
    // The page becomes an item offset: with 20 maps per page, page 2 starts at item 40.
    form.fromIndex = form.queryCount * CloudMapManager::CurrentPage;
    form.sort = _cloudMapSortOrder;
    // With an empty text both search fields keep the form's defaults, so the chosen search type
    // has no effect.
    if (!searchText.empty()) {
        form.searchType = searchByAuthor ? MapSearchType::AuthorName : MapSearchType::MapName;
        form.search = searchText;
    }
    return form;
}

// Page, order and search are the same as for the cloud tab; only the filter is added.
MapSearchForm FreePlayCloudSide::BookmarkForm() {
    MapSearchForm form = CloudForm();
    form.filter = MapSearchFilterType::Bookmarked;
    return form;
}

// The callbacks are assigned, not added, so joining again replaces them. They look up
// FreePlayPanel::Inst on each call, because the panel may not exist when they run.
void FreePlayCloudSide::Join() {
    // Each title starts with an empty search and no online tab open.
    _tab.clear();
    searchText.clear();
    searchByAuthor = false;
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
        // Records whether the map has a picture of its own; the default thumbnail shown in its
        // place does not count.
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
        // Set silently because OnToggleTab is called directly on the next line; the tab change
        // then comes from that one call.
        if (FreePlayPanel::Inst->toggleCloud) FreePlayPanel::Inst->toggleCloud->SetIsOnWithoutNotify(true);
        FreePlayPanel::Inst->OnToggleTab("cloud");
    };
}

// Finds the button row by name or builds it, so reopening a tab neither doubles the buttons nor
// adds their listeners again. Returns null without a content object.
CloudMapButtonsUI* FreePlayCloudSide::ActionButtons(engine::GameObject* content) {
    if (!content) return nullptr;
    if (auto* t = content->transform()->Find("Cloud Buttons"))
        return t->gameObject()->GetComponent<CloudMapButtonsUI>();
    engine::GameObject* holder = PanelLayout::Cover(content, "Cloud Buttons")->gameObject();
    // The indexes used below follow this order: 0 report, 1 bookmark, 2 like, 3 save, 4 play.
    // Reordering the list means changing them too.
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
    ui->MarkButtons();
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
    // Saving and playing act on the manager's selected map, so these two listeners need no
    // reference to the buttons component.
    row[3]->onClick.AddListener([] {
        if (CloudMapManager::Inst) CloudMapManager::Inst->DownSelectedMap();
    });
    row[4]->onClick.AddListener([] {
        if (CloudMapManager::Inst) CloudMapManager::Inst->StartSelectedMap();
    });
    return ui;
}

// Returns the search row of this content, building it on the first call only. Without a content
// object all members of the result stay unset.
FreePlayCloudSide::SearchRow FreePlayCloudSide::SearchWidgets(engine::GameObject* content) {
    SearchRow row;
    if (!content) return row;
    engine::Transform* found = content->transform()->Find("Search Row");
    engine::GameObject* holder =
        found ? found->gameObject()
              : PanelLayout::Element(content, "Search Row", {0.f, 1.f}, {40.f, -160.f}, {1060.f, 52.f})
                    ->gameObject();
    // Looks up children by the names given to them further down. A found row is taken to hold all
    // three, so the names must stay equal in both places.
    auto child = [holder](const char* name) {
        engine::Transform* t = holder->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    if (found) {
        row.cloudSearchInput = child("Search Field")->GetComponent<engine::ui::InputField>();
        row.cloudSearchMapDropDown = child("Search Type")->GetComponent<engine::ui::Dropdown>();
        row.searchButton = child("Search")->GetComponent<engine::ui::Button>();
        return row;
    }
    const glm::vec2 topLeft{0.f, 0.5f};
    row.cloudSearchInput = OnlineLayout::Field(holder, "Search Field", "MSG/search_placeholder", topLeft,
                                               {0.f, 0.f}, {440.f, 52.f}, false, 32);
    auto* type = PanelLayout::MakeDropdown(holder, "Search Type", topLeft, {460.f, 0.f}, {420.f, 52.f});
    type->gameObject()->AddComponent<DropdownTerms>()->SetTerms(
        {"MSG/search_by_map_name", "MSG/search_by_author_name"});
    type->SetValueWithoutNotify(searchByAuthor ? 1 : 0);
    type->onValueChanged.AddListener([](int option) { OnCloudSearchTypeChanged(option); });
    row.cloudSearchMapDropDown = type;
    engine::Ref<engine::ui::InputField> field = row.cloudSearchInput;
    // Return (or leaving the field) searches when the text is new; the button always does.
    field->onEndEdit.AddListener([](const std::string& text) {
        // OnCloudSearchFieldEntered stores the text, so leaving the field again with the same text
        // asks for nothing.
        if (text != searchText) OnCloudSearchFieldEntered(text);
    });
    // The text is read at the click. An empty one is passed on too, which ends the search and
    // lists everything again.
    row.searchButton =
        OnlineLayout::Button(holder, "Search", "MSG/search", topLeft, {900.f, 0.f}, {150.f, 52.f},
                             [field] { OnCloudSearchFieldEntered(field ? field->text() : ""); });
    return row;
}

// The position in this list is passed to NetworkManager::GetMapSortOrderByIndex, so the two orders
// must agree. The first entry must also match the default set in Open.
std::vector<std::string> FreePlayCloudSide::CloudSortTerms() {
    return {"MSG/sort_trend",          "MSG/sort_latest",     "MSG/sort_play_count", "MSG/sort_like_count",
            "MSG/sort_bookmark_count", "MSG/sort_easy_first", "MSG/sort_hard_first"};
}

// The bookmark flag decides the terms and the listener only when the drop-down is built; one that
// is found is returned as it is. Each tab therefore needs its own content object.
engine::ui::Dropdown* FreePlayCloudSide::SortWidget(engine::GameObject* content, bool bookmark) {
    if (!content) return nullptr;
    if (engine::Transform* found = content->transform()->Find("Sort"))
        return found->gameObject()->GetComponent<engine::ui::Dropdown>();
    // Beside the tabs, clear of the search row and the info box.
    auto* sort = PanelLayout::MakeDropdown(content, "Sort", {0.f, 1.f}, {800.f, -88.f}, {420.f, 56.f});
    auto* terms = sort->gameObject()->AddComponent<DropdownTerms>();
    if (bookmark) {
        terms->SetTerms({"MSG/sort_bookmark_time", "MSG/sort_latest", "MSG/sort_bookmark_count"});
        sort->onValueChanged.AddListener([](int option) { OnBookmarkMapSortChanged(option); });
    } else {
        terms->SetTerms(CloudSortTerms());
        sort->onValueChanged.AddListener([](int option) { OnCloudMapSortChanged(option); });
    }
    return sort;
}

// Both tabs have their own search row but share one search, so a change in one is copied to the
// other. The silent setters matter: a notifying one would call OnCloudSearchTypeChanged, which
// comes back here.
void FreePlayCloudSide::_showSearch() {
    for (const auto& area : {_cloudArea, _bookmarkArea}) {
        if (!area || !area->transform()->parent()) continue;
        SearchRow row = SearchWidgets(area->transform()->parent()->gameObject());
        if (row.cloudSearchInput) row.cloudSearchInput->SetTextWithoutNotify(searchText);
        if (row.cloudSearchMapDropDown)
            row.cloudSearchMapDropDown->SetValueWithoutNotify(searchByAuthor ? 1 : 0);
    }
}

// Runs each time a tab is opened. The tab name, area and bar are stored before LoadPage, which
// picks its targets by them. Any name other than "bookmark" is treated as the cloud tab.
void FreePlayCloudSide::Open(const std::string& tab, engine::GameObject* thumbArea,
                             engine::GameObject* pageBarHolder) {
    _tab = tab;
    const bool bookmark = tab == "bookmark";
    if (thumbArea && thumbArea->transform()->parent()) {
        CloudMapButtonsUI* buttons = ActionButtons(thumbArea->transform()->parent()->gameObject());
        // Each tab has its own buttons, so the manager is pointed at those of the tab just opened.
        if (CloudMapManager::Inst) CloudMapManager::Inst->titleButtons = buttons;
        if (SceneLocal::Inst && buttons) SceneLocal::Inst->cloudMapButtonsUI = buttons->gameObject();
    }
    (bookmark ? _bookmarkArea : _cloudArea) = thumbArea;
    // A bar already in the holder is used again, so reopening the tab does not stack a second one.
    PageBar* bar = pageBarHolder ? pageBarHolder->GetComponentInChildren<PageBar>() : nullptr;
    if (pageBarHolder && !bar)
        bar = PageBar::Build(pageBarHolder, bookmark ? PageBarType::Bookmark : PageBarType::Cloud);
    (bookmark ? _bookmarkBar : _cloudBar) = bar;
    _showSearch();
    // The tab opens on its default order, which is the drop-down's first option.
    if (thumbArea && thumbArea->transform()->parent())
        if (engine::ui::Dropdown* sort = SortWidget(thumbArea->transform()->parent()->gameObject(), bookmark))
            sort->SetValueWithoutNotify(0);
    // Set by hand because the drop-down above was moved without notifying. It also replaces an
    // order left by the other tab, which may not exist in this one.
    _cloudMapSortOrder = bookmark ? MapSearchSortOrder::BookmarkTime : MapSearchSortOrder::Trend;
    CloudMapManager::IsBookmarkTab = [] { return IsBookmarkTab(); };
    CloudMapManager::UpdateBookmarkPage = [] { UpdateBookmarkPage(); };
    LoadPage(0);
}

// CurrentPage is written first because CloudForm reads it to work out the offset.
void FreePlayCloudSide::LoadPage(int page) {
    CloudMapManager::CurrentPage = page;
    const bool bookmark = _tab == "bookmark";
    _request(bookmark, (bookmark ? _bookmarkBar : _cloudBar).Get());
}

void FreePlayCloudSide::_request(bool bookmark, PageBar* bar) {
    engine::GameObject* area = (bookmark ? _bookmarkArea : _cloudArea).Get();
    // The area is held by reference and can be gone or never set; then nothing is asked for,
    // though CurrentPage has already changed.
    if (!area) return;
    CloudMapManager::GetPage(bookmark ? BookmarkForm() : CloudForm(), area,
                             bookmark ? CloudThumbType::BookmarkMap : CloudThumbType::CloudMap, bar);
}

namespace {
// The page a bar's button asks for, or none (previous on the first page, next on the last).
enum class Step { First, Prev, Next, Last };
// Pages count from 0. With five pages, on page 4, next gives none and last gives 4. First and last
// give a page even when it is already shown, so they load it again.
std::optional<int> Target(Step step) {
    const int page = CloudMapManager::CurrentPage;
    const int last = CloudMapManager::GetTotalPage() - 1;
    switch (step) {
        case Step::First:
            return 0;
        case Step::Prev:
            return page > 0 ? std::optional<int>(page - 1) : std::nullopt;
        case Step::Next:
            return page < last ? std::optional<int>(page + 1) : std::nullopt;
        case Step::Last:
            return last;
    }
    return std::nullopt;
}
}  // namespace

// Takes the step as an int because Step is private to this source file. When there is no target,
// both the page and the list stay as they are.
void FreePlayCloudSide::_step(bool bookmark, int step, PageBar* bar) {
    if (auto to = Target(static_cast<Step>(step))) {
        CloudMapManager::CurrentPage = *to;
        _request(bookmark, bar);
    }
}

// The eight handlers from here on differ only in the list they page through, false for cloud and
// true for bookmarks, and in the step.
void FreePlayCloudSide::OnCloudPageFirst(PageBar* bar) {
    _step(false, static_cast<int>(Step::First), bar);
}
void FreePlayCloudSide::OnCloudPagePrev(PageBar* bar) {
    _step(false, static_cast<int>(Step::Prev), bar);
}
void FreePlayCloudSide::OnCloudPageNext(PageBar* bar) {
    _step(false, static_cast<int>(Step::Next), bar);
}
void FreePlayCloudSide::OnCloudPageLast(PageBar* bar) {
    _step(false, static_cast<int>(Step::Last), bar);
}
void FreePlayCloudSide::OnBookPageFirst(PageBar* bar) {
    _step(true, static_cast<int>(Step::First), bar);
}
void FreePlayCloudSide::OnBookPagePrev(PageBar* bar) {
    _step(true, static_cast<int>(Step::Prev), bar);
}
void FreePlayCloudSide::OnBookPageNext(PageBar* bar) {
    _step(true, static_cast<int>(Step::Next), bar);
}
void FreePlayCloudSide::OnBookPageLast(PageBar* bar) {
    _step(true, static_cast<int>(Step::Last), bar);
}

// The index counts from 0 and is used without a range check, so the caller must keep it below the
// page count.
void FreePlayCloudSide::OnCloudPageIndex(int index, PageBar* bar) {
    CloudMapManager::CurrentPage = index;
    _request(false, bar);
}

void FreePlayCloudSide::OnBookPageIndex(int index, PageBar* bar) {
    CloudMapManager::CurrentPage = index;
    _request(true, bar);
}

void FreePlayCloudSide::OnCloudSearchTypeChanged(int option) {
    // Option 1 is the author name, the second term given in SearchWidgets.
    searchByAuthor = option == 1;
    _showSearch();
    _reload();
}

void FreePlayCloudSide::OnCloudSearchFieldEntered(const std::string& text) {
    searchText = text;
    _showSearch();
    _reload();
}

// Goes back to page 0 because a new search or order makes the old page number meaningless. When
// the area is not showing, the changed state is merely kept; Open later uses the search but resets
// the order.
void FreePlayCloudSide::_reload() {
    // Only while an online tab is on screen.
    engine::GameObject* area = (_tab == "bookmark" ? _bookmarkArea : _cloudArea).Get();
    if (area && area->activeInHierarchy()) LoadPage(0);
}

void FreePlayCloudSide::OnCloudMapSortChanged(int index) {
    _cloudMapSortOrder = NetworkManager::GetMapSortOrderByIndex(index);
    _reload();
}

// The indexes follow the three bookmark terms in SortWidget. Any other index keeps the current
// order but still reloads.
void FreePlayCloudSide::OnBookmarkMapSortChanged(int index) {
    if (index == 0) _cloudMapSortOrder = MapSearchSortOrder::BookmarkTime;
    if (index == 1) _cloudMapSortOrder = MapSearchSortOrder::Latest;
    if (index == 2) _cloudMapSortOrder = MapSearchSortOrder::BookmarkCount;
    _reload();
}

// Does nothing unless the bookmark tab is the current one. Otherwise it returns to the first page
// in bookmark time order, the same start as Open, without going through the widgets again.
void FreePlayCloudSide::UpdateBookmarkPage() {
    if (!IsBookmarkTab()) return;
    _cloudMapSortOrder = MapSearchSortOrder::BookmarkTime;
    LoadPage(0);
}

}  // namespace TamselPuzzle
