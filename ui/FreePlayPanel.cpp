// The title's free play browser.
#include "ui/FreePlayPanel.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvents.h"
#include "levels/DZView.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "ui/DialogLayout.h"
#include "ui/MapInfoPanel.h"
#include "ui/MapList.h"
#include "ui/MapThumb.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
constexpr glm::vec2 kPanelSize{1680.f, 980.f};
// Shared by the local list and the online areas; its height also sizes the info panel and the
// placeholder, so a change here moves them together.
constexpr glm::vec2 kListSize{1040.f, 640.f};
constexpr const char* kNotAvailableTerm = "MSG/not_available_yet";
}  // namespace

// Builds the whole browser under one holder and stores the parts the handlers need. The listeners
// capture the bare panel pointer, so they rely on the panel living as long as its buttons.
FreePlayPanel* FreePlayPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Free Play Panel Holder")->gameObject();
    auto* panel = holder->AddComponent<FreePlayPanel>();
    engine::GameObject* frame = DialogLayout::Frame(holder, kViewName, kPanelSize, "Menu/free_play_title");
    panel->_fileToggleGroup = frame->AddComponent<engine::ui::ToggleGroup>();
    // Lets every map toggle be off at once, which is the state after each rebuild of the list.
    panel->_fileToggleGroup->allowSwitchOff = true;

    // The tabs, each a toggle; the online ones have a cover button while nobody is logged in.
    auto tabs = DialogLayout::Tabs(frame, {{"Local Tab", "Menu/tab_local", ""},
                                           {"Cloud Tab", "Menu/tab_cloud", ""},
                                           {"Bookmark Tab", "Menu/tab_bookmark", ""}});
    // Must keep the order of the tabs above, since both are read by the same index.
    static constexpr const char* kTabs[] = {"local", "cloud", "bookmark"};
    engine::ui::Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] = tabs[static_cast<std::size_t>(i)]->gameObject()->GetComponent<engine::ui::Toggle>();
        const std::string tab = kTabs[i];
        // The name is captured by value, so each listener keeps its own copy after the loop ends.
        tabs[static_cast<std::size_t>(i)]->onClick.AddListener([panel, tab] { panel->OnToggleTab(tab); });
    }
    panel->toggleLocal = toggles[0];
    panel->toggleCloud = toggles[1];
    panel->toggleBookmark = toggles[2];
    panel->networkTabLabel = tabs[1]->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    panel->bookmarkTabLabel = tabs[2]->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // Starts at 1 because the local tab needs no login and gets no cover.
    for (int i = 1; i < 3; ++i) {
        auto* cover = PanelLayout::MakeButton(tabs[static_cast<std::size_t>(i)]->gameObject(), "Disabled", "",
                                              "", {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 60.f});
        // Almost fully transparent, so the dimmed tab beneath stays visible while the cover takes
        // the click.
        cover->gameObject()->GetComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.01f};
        cover->onClick.AddListener([] { OnDisabledNetworkButton(); });
        (i == 1 ? panel->networkDisabledButton : panel->bookmarkDisabledButton) = cover;
    }

    // The local tab: sort, filter, list and its buttons.
    engine::GameObject* local = PanelLayout::Cover(frame, "Local Content")->gameObject();
    MapList::SortRow(
        local, [panel] { panel->OnToggleDateSort(); }, [panel] { panel->OnToggleNameSort(); },
        [panel](const std::string& s) { panel->OnFilterChanged(s); });
    panel->contentArea = DialogLayout::ScrollList(local, "Map List", {0.f, 0.f}, {32.f, 120.f}, kListSize);
    engine::GameObject* buttons = PanelLayout::Cover(local, "Local Buttons")->gameObject();
    auto row = DialogLayout::ButtonRow(buttons,
                                       {{"Delete", "Menu/delete", ""},
                                        {"Folder", "Menu/open_folder", ""},
                                        {"Refresh", "Menu/refresh", ""},
                                        {"Play", "Menu/play", ""}},
                                       28.f, {260.f, 64.f});
    row[0]->onClick.AddListener([panel] { panel->OnDeleteSelectedMap(); });
    row[1]->onClick.AddListener([] { OnViewInExplorer(); });
    row[2]->onClick.AddListener([panel] { panel->OnRefreshMapButton(); });
    row[3]->onClick.AddListener([panel] { panel->PlaySelectedMap(); });
    panel->contentLocal = local;
    panel->localButtons = buttons;

    // The online tabs' areas: the cloud browser fills them.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* content =
            PanelLayout::Cover(frame, i == 0 ? "Cloud Content" : "Bookmark Content")->gameObject();
        // The page bar lies between the thumbnails and the action buttons.
        engine::GameObject* area = PanelLayout::Element(content, "Thumb Area", {0.f, 0.f}, {32.f, 184.f},
                                                        {kListSize.x, kListSize.y - 64.f})
                                       ->gameObject();
        engine::GameObject* pageBar =
            PanelLayout::Element(content, "Page Bar", {0.f, 0.f}, {32.f, 112.f}, {kListSize.x, 64.f})
                ->gameObject();
        // Both online contents start hidden; OnToggleTab shows the one that is opened.
        content->SetActive(false);
        (i == 0 ? panel->contentCloud : panel->contentBookmark) = content;
        (i == 0 ? panel->cloudThumbArea : panel->bookmarkThumbArea) = area;
        (i == 0 ? panel->cloudPageBar : panel->bookPageBar) = pageBar;
    }

    panel->mapInfoPanel = MapInfoPanel::Build(frame, {1.f, 0.f}, {-32.f, 120.f}, {540.f, kListSize.y});
    auto* cover = MapList::Placeholder(frame, {540.f, kListSize.y});
    panel->placeholder = cover;
    PanelLayout::MakeButton(frame, "Close", "X", "Close Free Play", {1.f, 1.f}, {-12.f, -12.f}, {64.f, 64.f});

    panel->_bound = true;
    PanelView::Bind(kViewName, frame, [panel] { panel->OnShow(); });
    return panel;
}

void FreePlayPanel::Start() {
    if (toggleCloud) toggleCloud->SetIsOnWithoutNotify(false);
    if (toggleBookmark) toggleBookmark->SetIsOnWithoutNotify(true);
    if (toggleLocal) toggleLocal->SetIsOnWithoutNotify(false);
    // The same order as option 0 of OnSortChanged. The list is drawn from whatever _mapList holds;
    // reading the map files is left to _setupLocalTab and the refresh button.
    _sortByDate = true;
    _sortRaise = true;
    _createListToMapPanel();
}

void FreePlayPanel::OnDestroy() {
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

std::vector<MapThumb*> FreePlayPanel::Thumbs() const {
    return contentArea ? MapList::Thumbs(contentArea.Get()) : std::vector<MapThumb*>{};
}

// One flag drives both halves of the tab's look: logged in gives alpha 1 and hidden covers, logged
// out gives alpha 0.5 and active covers that answer clicks with the login message.
void FreePlayPanel::_setNetworkUi(bool enabled) {
    if (networkTabLabel) networkTabLabel->alpha = enabled ? 1.f : 0.5f;
    if (bookmarkTabLabel) bookmarkTabLabel->alpha = enabled ? 1.f : 0.5f;
    for (const auto& cover : {networkDisabledButton, bookmarkDisabledButton}) {
        if (!cover) continue;
        cover->interactable = !enabled;
        cover->gameObject()->SetActive(!enabled);
    }
}

// Login is checked anew on each showing, so the covers and the first tab follow the current state:
// "cloud" when logged in, "local" otherwise.
void FreePlayPanel::OnShow() {
    if (contentArea) contentArea->anchoredPosition.y = 0.f;
    const bool login = NetworkManager::IsLogin();
    _setNetworkUi(login);
    const std::string tab = login ? "cloud" : "local";
    OnToggleTab(tab);
    // Only brings the toggle's look into line; OnToggleTab has already opened the tab.
    if (auto& toggle = login ? toggleCloud : toggleLocal) toggle->SetIsOnWithoutNotify(true);
}

void FreePlayPanel::OnDisabledNetworkButton() {
    NetworkMessagePanel::ShowErrorMsg("MSG/please_log_in");
}

// Stores the name first, because OnRefreshMapButton uses it to reopen the same tab. An unknown
// name is stored too, but leaves the contents as they are and just shows the placeholder.
void FreePlayPanel::OnToggleTab(const std::string& tabName) {
    currentTab = tabName;
    auto active = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    if (tabName == "local") {
        active(contentLocal, true);
        active(contentCloud, false);
        active(contentBookmark, false);
        if (mapInfoPanel) mapInfoPanel->gameObject()->SetActive(true);
        StartRoutine(_setupLocalTab());
    } else if (tabName == "cloud" || tabName == "bookmark") {
        const bool cloud = tabName == "cloud";
        active(contentLocal, false);
        active(contentCloud, cloud);
        active(contentBookmark, !cloud);
        engine::GameObject* area = cloud ? cloudThumbArea.Get() : bookmarkThumbArea.Get();
        // Emptied before the login check, so thumbnails from an earlier session do not remain when
        // nobody is logged in.
        if (area) MapList::Clear(area->GetComponent<engine::ui::RectTransform>(), "");
        // Checked here as well as in OnShow, because the login can end while the panel is open.
        if (!NetworkManager::IsLogin()) {
            NetworkMessagePanel::ShowErrorMsg("MSG/please_log_in");
            if (mapInfoPanel) mapInfoPanel->Clean();
            return;
        }
        if (OnlineTab)
            OnlineTab(tabName, area, (cloud ? cloudPageBar : bookPageBar).Get());
        else
            NetworkMessagePanel::ShowErrorMsg(kNotAvailableTerm);
    } else {
        if (placeholder) placeholder->SetActive(true);
        return;
    }
    if (placeholder) placeholder->SetActive(true);
}

// Reloads the map files behind a waiting message. The message stays up from Wait to Hide, so a new
// early exit between them would have to hide it too.
engine::Routine FreePlayPanel::_setupLocalTab() {
    co_await engine::EndOfFrame();
    NetworkMessagePanel::Wait("MSG/loading");
    // Lets frames pass with the message on screen before LoadMapList, which runs without yielding.
    co_await engine::Seconds(0.5f);
    SystemTool::LoadMapList(_mapList, _mapScreenshots);
    _createListToMapPanel();
    for (MapThumb* thumb : Thumbs())
        if (thumb->toggle) thumb->toggle->SetIsOnWithoutNotify(false);
    NetworkMessagePanel::Hide();
}

// Rebuilds all local thumbnails from _mapList with the current sort and filter. The sorted order
// is written back to _mapList, while filtered maps are only skipped and return when the filter is
// cleared.
void FreePlayPanel::_createListToMapPanel() {
    _mapList = MapList::Sorted(_mapList, _sortByDate, _sortRaise);
    if (!contentArea) return;
    MapList::Clear(contentArea.Get(), "Add");
    for (const std::string& name : _mapList) {
        bool loaded = false;
        const std::string title = SystemTool::CheckAndGetTitle(name, loaded, false);
        // A map whose title comes back empty gets no thumbnail.
        if (title.empty()) continue;
        // The filter is a case-sensitive search in the title, not the file name: "cav" keeps "Dark
        // cave" but drops "Cave".
        if (!_mapTitleFilter.empty() && title.find(_mapTitleFilter) == std::string::npos) continue;
        MapThumb* thumb = MapThumb::Create(contentArea->gameObject(), name, MapThumbType::FreePlayList);
        const auto* shot = _mapScreenshots.Find(name);
        // A map without a stored screenshot passes an empty optional.
        thumb->Setup(name, shot ? *shot : std::optional<SaveTexture>{}, false);
        thumb->toggle->SetGroup(_fileToggleGroup.Get());
        thumb->toggle->SetIsOnWithoutNotify(false);
    }
    // Runs once after the loop, when the final set of thumbnails is known.
    MapList::Arrange(contentArea.Get());
    // The new thumbnails all start switched off, so the placeholder is shown in place of map
    // details.
    if (placeholder) placeholder->SetActive(true);
}

// Options 0 and 1 sort by date, 2 and 3 by name. The direction flag is not in step between the
// pairs: it is true for 0 and 3, false for 1 and 2. Any other number keeps the flags but still
// rebuilds the list.
void FreePlayPanel::OnSortChanged(int option) {
    switch (option) {
        case 0:
            _sortByDate = true;
            _sortRaise = true;
            break;
        case 1:
            _sortByDate = true;
            _sortRaise = false;
            break;
        case 2:
            _sortByDate = false;
            _sortRaise = false;
            break;
        case 3:
            _sortByDate = false;
            _sortRaise = true;
            break;
        default:
            break;
    }
    _createListToMapPanel();
}

// Changes the key and keeps the direction: after option 2, pressing this gives the state of option
// 1.
void FreePlayPanel::OnToggleDateSort() {
    _sortByDate = true;
    _createListToMapPanel();
}

void FreePlayPanel::OnToggleNameSort() {
    _sortByDate = false;
    _createListToMapPanel();
}

void FreePlayPanel::OnFilterChanged(const std::string& text) {
    _mapTitleFilter = text;
    _createListToMapPanel();
}

void FreePlayPanel::OnRefreshMapButton() {
    // An empty name means that no tab has been opened yet and counts as local. This path reloads
    // at once, without the waiting message of _setupLocalTab.
    if (currentTab == "local" || currentTab.empty()) {
        SystemTool::LoadMapList(_mapList, _mapScreenshots);
        _createListToMapPanel();
    } else {
        OnToggleTab(currentTab);
    }
}

void FreePlayPanel::OnSelectMap(const std::string& mapName, MapThumb* thumb) {
    if (!Inst || mapName.empty()) return;
    Inst->StartRoutine(Inst->_selectAfterReading(mapName, engine::Ref<MapThumb>(thumb)));
}

// Takes its arguments by value because the routine goes on after OnSelectMap has returned, when
// the caller's string may be gone.
engine::Routine FreePlayPanel::_selectAfterReading(std::string mapName, engine::Ref<MapThumb> thumb) {
    if (mapInfoPanel) mapInfoPanel->ShowReading();
    // The short pause gives the reading notice a chance to be drawn before the details are filled
    // in.
    co_await engine::Seconds(0.05f);
    _selectedMap = mapName;
    _selectedThumb = thumb;
    // The thumbnail is tested after the pause; without one the map is still selected, just with no
    // picture.
    const std::optional<SaveTexture> shot = thumb ? thumb->screenshot() : std::nullopt;
    if (mapInfoPanel) mapInfoPanel->OnMapSelected(mapName, shot);
    SystemTool::CloudMapScreenshot = shot;
    // Uncovered only after the panel has received the new map, so the previous map's details are
    // not revealed.
    if (placeholder) placeholder->SetActive(false);
    co_await engine::EndOfFrame();
    if (mapInfoPanel) mapInfoPanel->HideReading();
}

void FreePlayPanel::PlaySelectedMap() {
    // The name is checked before a path is built from it. The file check covers a map removed from
    // disk since the list was made.
    if (!SystemTool::IsValidFilename(_selectedMap) ||
        !std::filesystem::exists(SystemTool::PlayerMapPath(_selectedMap))) {
        engine::Log::Info("file not exist");
        return;
    }
    engine::UiEvents::Send("free play", _selectedMap);
}

// Deletes nothing itself; it opens the confirmation, and ConfirmDeleteMap does the work.
void FreePlayPanel::OnDeleteSelectedMap() {
    DZView::Show_DeleteMap_Confirm(false);
}

// Repeats the name and file checks, since the selection or the file may have changed while the
// question was open.
void FreePlayPanel::ConfirmDeleteMap() {
    if (!Inst) return;
    if (!SystemTool::IsValidFilename(Inst->_selectedMap) ||
        !std::filesystem::exists(SystemTool::PlayerMapPath(Inst->_selectedMap))) {
        engine::Log::Info("file not exist");
        return;
    }
    SystemTool::DeleteMap(Inst->_selectedMap);
    if (Inst->_selectedThumb) engine::GameObject::Destroy(Inst->_selectedThumb->gameObject());
    if (Inst->placeholder) Inst->placeholder->SetActive(true);
    // Forgets the selection so that a later play or delete does not refer to the removed map.
    Inst->_selectedMap.clear();
    Inst->_selectedThumb.Reset();
}

void FreePlayPanel::OnViewInExplorer() {
    SystemTool::OpenMapFolder();
}

void FreePlayPanel::PlayCloudMap() {
    engine::UiEvents::Send("cloud mode");
}

}  // namespace TamselPuzzle
