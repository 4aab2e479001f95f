// The map dialog.
#include "ui/MainMenuMap.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "levels/DZView.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/LevelManager.h"
#include "online/NetworkMessagePanel.h"
#include "platform/PlatformManager.h"
#include "ui/ConnerToolBar.h"
#include "ui/DialogLayout.h"
#include "ui/MainMenuPanel.h"
#include "ui/MapInfoPanel.h"
#include "ui/MapList.h"
#include "ui/MapThumb.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/WaitPanel.h"
#include "world/Utils.h"

namespace TamselPuzzle {

namespace {
constexpr glm::vec2 kDialogSize{1640.f, 960.f};
constexpr glm::vec2 kListSize{1000.f, 620.f};
// Passed to MapList::Clear, which must spare the entry of this name: _createList goes on using
// addButton after clearing the list.
constexpr const char* kAddName = "Add";
}  // namespace

MainMenuMap* MainMenuMap::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Main Menu Map Holder")->gameObject();
    auto* dialog = holder->AddComponent<MainMenuMap>();
    engine::GameObject* frame = DialogLayout::Frame(holder, kViewName, kDialogSize, "Menu/maps_title");
    dialog->fileToggleGroup = frame->AddComponent<engine::ui::ToggleGroup>();
    // The group may have no toggle on. _cleanMapSelect relies on this when the load tab opens with
    // nothing selected.
    dialog->fileToggleGroup->allowSwitchOff = true;

    auto tabs =
        DialogLayout::Tabs(frame, {{"Save Tab", "Menu/tab_save", ""}, {"Load Tab", "Menu/tab_load", ""}});
    dialog->toggleSave = tabs[0]->gameObject()->GetComponent<engine::ui::Toggle>();
    dialog->toggleLoad = tabs[1]->gameObject()->GetComponent<engine::ui::Toggle>();
    tabs[0]->onClick.AddListener([dialog] { dialog->ToggleSave(); });
    tabs[1]->onClick.AddListener([dialog] { dialog->ToggleLoad(); });
    dialog->tabStrip = tabs[0]->transform()->parent()->gameObject();
    dialog->sortDropdown = MapList::SortChoiceRow(
        frame, 3, [dialog](int option) { dialog->OnSortChanged(option); },
        [dialog](const std::string& s) { dialog->OnMapNameInputChanged(s); });
    dialog->mapContentArea =
        DialogLayout::ScrollList(frame, "Map List", {0.f, 0.f}, {32.f, 120.f}, kListSize);
    auto add = DialogLayout::Item(dialog->mapContentArea->gameObject(), kAddName, MapList::kThumbSize, true);
    add.label->text = DialogLayout::Term("Menu/new_map");
    add.image->color = {0.3f, 0.5f, 0.35f, 1.f};
    // The new-map entry shares its group with the map thumbnails, so choosing one of them releases
    // the other.
    add.toggle->SetGroup(dialog->fileToggleGroup.Get());
    add.toggle->onValueChanged.AddListener([dialog](bool on) {
        // Reacts to switching on alone. Picking a thumbnail switches this entry off, and running
        // the handler then would clear the overwrite flag and put the current scene back in the
        // info panel.
        if (on) dialog->OnSaveNewButton();
    });
    dialog->addButton = add.toggle->gameObject();
    dialog->addToggle = add.toggle;

    dialog->mapInfoPanel = MapInfoPanel::Build(frame, {1.f, 0.f}, {-32.f, 120.f}, {540.f, kListSize.y});
    auto* cover = MapList::Placeholder(frame, {540.f, kListSize.y});
    cover->SetActive(false);
    dialog->placeholder = cover;

    auto buttons = DialogLayout::ButtonRow(frame,
                                           {{"Delete", "Menu/delete", ""},
                                            {"Folder", "Menu/open_folder", "Open Map Folder"},
                                            {"Load", "Menu/load", ""},
                                            {"Save", "Menu/save", ""},
                                            {"Save And Upload", "Menu/save_and_upload", ""}},
                                           28.f, {260.f, 64.f});
    // The indices follow the order of the row above, from 0 for Delete to 4 for Save And Upload.
    // An entry inserted there shifts the ones after it, here and in the assignments below.
    buttons[0]->onClick.AddListener([dialog] { dialog->OnDeleteSelectedMap(); });
    buttons[2]->onClick.AddListener([dialog] { dialog->OnLoadButton(); });
    buttons[3]->onClick.AddListener([dialog] { dialog->OnSaveButton(); });
    buttons[4]->onClick.AddListener([dialog] { dialog->OnUploadAndSaveButton(); });
    dialog->removeButton = buttons[0];
    dialog->folderButton = buttons[1];
    dialog->loadButton = buttons[2];
    dialog->saveButton = buttons[3];
    dialog->saveAndUploadButton = buttons[4];
    auto* close = PanelLayout::MakeButton(frame, "Close", "X", "", {1.f, 1.f}, {-12.f, -12.f}, {64.f, 64.f});
    close->onClick.AddListener([] { OnCloseButton(); });

    // The development row: a map saved under a typed file name.
    engine::GameObject* dev =
        PanelLayout::Element(frame, "Dev Save", {1.f, 1.f}, {-96.f, -84.f}, {520.f, 64.f})->gameObject();
    dialog->devSaveFilenameInput =
        DialogLayout::Field(dev, "Name", "Menu/file_name", {0.f, 0.5f}, {0.f, 0.f}, 380.f, 60);
    auto* devButton = PanelLayout::MakeButton(dev, "Dev Save Button", DialogLayout::Term("Menu/save"), "",
                                              {1.f, 0.5f}, {0.f, 0.f}, {120.f, 56.f});
    devButton->onClick.AddListener([dialog] { dialog->OnDevSaveButton(); });
    dialog->devSaveTip = PanelLayout::Label(dev, "Tip", "", {0.f, 0.f}, {0.f, -36.f}, {520.f, 32.f});
    dialog->devSaveTip->fontSize = 20.f;
    dialog->devSaveTip->color = {1.f, 0.55f, 0.45f, 1.f};
    dialog->devSaveFilenameInput->onValueChanged.AddListener([dialog](const std::string& name) {
        // An empty field clears the tip without asking IsValidFilename. OnDevSaveButton makes no
        // such exception and checks whatever the field holds.
        dialog->devSaveTip->text = name.empty() || SystemTool::IsValidFilename(name)
                                       ? std::string()
                                       : DialogLayout::Term(SystemTool::SaveRefusedNameTerm);
    });
    dialog->devSave = dev;

    dialog->_bound = true;
    PanelView::Bind(kViewName, frame, [dialog] {
        // This step may change the tab and rebuild the list, so it runs before OnShow moves the
        // list back to its top.
        dialog->OnStartShowPanel();
        dialog->OnShow();
    });
    return dialog;
}

void MainMenuMap::Start() {
    if (SystemTool::Inst) SystemTool::Inst->CheckAndLoadPlayerProgress();
    // Fills files and screenshots, which _createList reads below. Until inited is set, _toggleTab
    // switches buttons but leaves the list and the selection alone.
    SystemTool::LoadMapList(files, screenshots);
    inited = true;
    _createList(true);
    const bool develop = GameSceneLocal::Inst && GameSceneLocal::Inst->developMode;
    if (devSave) devSave->SetActive(develop);
    if (placeholder) placeholder->SetActive(currentTab == Tab::Load);
}

void MainMenuMap::OnDestroy() {
    // A dialog that is no longer the current one must not clear Inst or unbind the view name,
    // which a newer dialog may be using.
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

std::vector<MapThumb*> MainMenuMap::Thumbs() const {
    return mapContentArea ? MapList::Thumbs(mapContentArea.Get()) : std::vector<MapThumb*>{};
}

// ---- tabs ----

void MainMenuMap::SetOpenTab(Tab tab) {
    // The tab toggles are set without notification because _toggleTab does the switching
    // afterwards. Upload borrows the save toggle, and its tab strip is hidden. Cloud returns
    // early, so the current scene is not written to the info panel for it. An unknown value throws
    // before currentTab changes.
    switch (tab) {
        case Tab::Save:
            if (toggleSave) toggleSave->SetIsOnWithoutNotify(true);
            break;
        case Tab::Load:
            if (toggleLoad) toggleLoad->SetIsOnWithoutNotify(true);
            break;
        case Tab::Upload:
            engine::Log::Info("default upload no overwrite");
            overwrite = false;
            if (toggleSave) toggleSave->SetIsOnWithoutNotify(true);
            break;
        case Tab::Cloud:
            _toggleTab(Tab::Cloud);
            return;
        default:
            throw std::out_of_range("MainMenuMap.SetOpenTab: tab");
    }
    _toggleTab(tab);
    _showCurrentScene();
}

void MainMenuMap::_showCurrentScene() {
    if (!mapInfoPanel || !SystemTool::Inst) return;
    mapInfoPanel->SetLocalMapInfo(SystemTool::GetCurrentSceneTitle(), SystemTool::GetCurrentSceneDesc(), "",
                                  std::time(nullptr), SystemTool::Inst->currentSceneScreenshot);
}

// Switches the buttons, the selection and the list to a tab. currentTab is set first because
// _createList reads it to decide whether the new-map entry shows. Cloud matches neither branch
// below, so the delete, save, load and folder buttons keep the state the previous tab gave them.
void MainMenuMap::_toggleTab(Tab tab) {
    currentTab = tab;
    if (tabStrip) tabStrip->SetActive(tab != Tab::Upload);
    auto shown = [](const auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    shown(saveAndUploadButton, tab == Tab::Upload);
    if (placeholder) placeholder->SetActive(tab == Tab::Load);
    if (tab == Tab::Save || tab == Tab::Upload) {
        // Entering a saving tab starts with a new file in mind. The flag turns on again when
        // OnSelectMap picks an existing map.
        overwrite = false;
        if (SystemTool::Inst && mapInfoPanel)
            mapInfoPanel->SetLocalMapInfo(
                SystemTool::GetCurrentSceneTitle(), SystemTool::GetCurrentSceneDesc(), "",
                SystemTool::Inst->CurrentSceneDateTime, SystemTool::Inst->currentSceneScreenshot);
        if (inited) {
            selectedMap.clear();
            _createList(true);
        }
        // Marked without notification, since the info panel was filled just above and the entry's
        // handler would fill it again with the present time.
        if (addToggle) addToggle->SetIsOnWithoutNotify(true);
        shown(removeButton, tab == Tab::Save);
        shown(saveButton, tab == Tab::Save);
        shown(loadButton, false);
    } else if (tab == Tab::Load) {
        if (inited) {
            selectedMap.clear();
            _createList(false);
            // Runs after the rebuild so that it reaches the new thumbnails, and it brings the
            // placeholder back because nothing is selected.
            _cleanMapSelect();
        }
        shown(removeButton, true);
        shown(saveButton, false);
        shown(loadButton, true);
    }
    if (tab != Tab::Cloud) shown(folderButton, tab != Tab::Upload && !PlatformManager::IsMobile());
}

// Resets the marks without running the toggles' handlers. selectedMap is not touched here;
// _toggleTab clears it beforehand.
void MainMenuMap::_cleanMapSelect() {
    for (MapThumb* thumb : Thumbs())
        if (thumb->toggle) thumb->toggle->SetIsOnWithoutNotify(false);
    if (addToggle) addToggle->SetIsOnWithoutNotify(false);
    if (placeholder) placeholder->SetActive(currentTab == Tab::Load);
}

void MainMenuMap::OnStartShowPanel() {
    const bool editor = LevelManager::IsEditorMode();
    if (toggleSave) toggleSave->gameObject()->SetActive(editor);
    // Outside the editor there is nothing to save, so a dialog left on another tab moves to Load.
    // If it is already on Load, the list and the selection stay as they were.
    if (!editor && currentTab != Tab::Load) SetOpenTab(Tab::Load);
}

void MainMenuMap::OnShow() {
    if (!mapContentArea) return;
    // The list back at its top.
    mapContentArea->anchoredPosition.y = 0.f;
}

// ---- the list ----

void MainMenuMap::_createList(bool isSaveTab) {
    // The new-map entry follows currentTab, not isSaveTab; the parameter is merely handed on to
    // the thumbnails.
    const bool withAdd = currentTab == Tab::Save || currentTab == Tab::Upload;
    if (addButton) addButton->SetActive(withAdd);
    // The sorted order is stored back, so files.back() in UpdateAfterFileChanged means the last
    // name under the current sort.
    files = MapList::Sorted(files, sortByDate, sortRaise);
    if (!mapContentArea) return;
    MapList::Clear(mapContentArea.Get(), kAddName);
    for (const std::string& name : files) {
        bool loaded = false;
        const std::string title = SystemTool::CheckAndGetTitle(name, loaded, false);
        // The filter is a case-sensitive substring test on the title: "cave" finds "my cave" but
        // not "Cave 2". Maps without a title are dropped only while a filter is set. files keeps
        // every name, so clearing the filter brings the hidden ones back.
        if (!mapTitleFilter.empty()) {
            if (title.empty()) {
                engine::Log::Info("no title " + name);
                continue;
            }
            if (title.find(mapTitleFilter) == std::string::npos) continue;
        }
        MapThumb* thumb = MapThumb::Create(mapContentArea->gameObject(), name, MapThumbType::MainMenuMap);
        const auto* shot = screenshots.Find(name);
        thumb->Setup(name, shot ? *shot : std::optional<SaveTexture>{}, isSaveTab);
        thumb->toggle->SetGroup(fileToggleGroup.Get());
    }
    // The thumbnails are created after the entry that survived the clearing, so it is put first
    // again before the list is arranged.
    if (addButton) addButton->transform()->SetAsFirstSibling();
    MapList::Arrange(mapContentArea.Get());
}

// Works in two passes. With skipReadingPrompt false it starts _selectAfterReading, which shows the
// reading notice and calls back with true; that second pass makes the selection.
void MainMenuMap::OnSelectMap(const std::string& mapName, bool skipReadingPrompt) {
    if (!Inst) return;
    if (Inst->placeholder) Inst->placeholder->SetActive(false);
    if (skipReadingPrompt) {
        Inst->selectedMap = mapName;
        // On a saving tab, choosing an existing map means saving over it, so the save buttons will
        // ask first. On the load tab the flag is left alone.
        if (Inst->currentTab == Tab::Save || Inst->currentTab == Tab::Upload) Inst->overwrite = true;
        const auto* shot = Inst->screenshots.Find(mapName);
        if (Inst->mapInfoPanel)
            Inst->mapInfoPanel->OnMapSelected(mapName, shot ? *shot : std::optional<SaveTexture>{});
        return;
    }
    Inst->StartRoutine(Inst->_selectAfterReading(mapName));
}

// The name is taken by value because the routine goes on after the caller has returned, when a
// reference could dangle. The short wait gives the notice time to appear before the map is read,
// and the notice goes at the end of the frame.
engine::Routine MainMenuMap::_selectAfterReading(std::string mapName) {
    if (mapInfoPanel) mapInfoPanel->ShowReading();
    co_await engine::Seconds(0.05f);
    OnSelectMap(mapName, true);
    co_await engine::EndOfFrame();
    if (mapInfoPanel) mapInfoPanel->HideReading();
}

// Reads the folder again after a save or a deletion. The old selection is dropped first, as its
// file may be gone, and the last name in the sorted list is then selected without the reading
// notice.
void MainMenuMap::UpdateAfterFileChanged() {
    selectedMap.clear();
    SystemTool::LoadMapList(files, screenshots);
    _createList(currentTab == Tab::Save);
    if (!files.empty()) OnSelectMap(files.back(), true);
}

// Unlike UpdateAfterFileChanged, this keeps selectedMap as it is.
void MainMenuMap::OnRefreshMapButton() {
    SystemTool::LoadMapList(files, screenshots);
    _createList(currentTab == Tab::Save);
}

void MainMenuMap::OnMapNameInputChanged(const std::string& text) {
    mapTitleFilter = text;
    _createList(currentTab == Tab::Save);
}

void MainMenuMap::OnToggleSortDate() {
    sortByDate = true;
    _createList(currentTab == Tab::Save);
}

void MainMenuMap::OnToggleSortName() {
    sortByDate = false;
    _createList(currentTab == Tab::Save);
}

// Options pair a key with a direction: 0 and 1 sort by name, 2 and 3 by date, and the odd ones set
// sortRaise. Option 2 therefore gives sortByDate true and sortRaise false. Any other value keeps
// the present sort, though the list is still rebuilt.
void MainMenuMap::OnSortChanged(int option) {
    switch (option) {
        case 0:
            sortByDate = false;
            sortRaise = false;
            break;
        case 1:
            sortByDate = false;
            sortRaise = true;
            break;
        case 2:
            sortByDate = true;
            sortRaise = false;
            break;
        case 3:
            sortByDate = true;
            sortRaise = true;
            break;
        default:
            break;
    }
    _createList(currentTab == Tab::Save);
}

void MainMenuMap::OnViewInExplorer() {
    SystemTool::OpenMapFolder();
}

// ---- actions ----

void MainMenuMap::OnDeleteSelectedMap() {
    if (selectedMap.empty()) return;
    // The name is checked before a path is made from it; the order of the two tests matters.
    // Passing them just opens the question, and the deletion itself waits for ConfirmDeleteMap.
    if (!SystemTool::IsValidFilename(selectedMap) ||
        !std::filesystem::exists(SystemTool::PlayerMapPath(selectedMap))) {
        engine::Log::Info("file not exist");
        return;
    }
    DZView::Show_DeleteMap_Confirm(false);
}

void MainMenuMap::ConfirmDeleteMap() {
    engine::Log::Debug("MainMenuMap.ConfirmDeleteMap");
    DZView::Hide_DeleteMap_Confirm(false);
    if (!Inst || Inst->selectedMap.empty()) return;
    // Tested again because the file can disappear while the question is open.
    if (!SystemTool::IsValidFilename(Inst->selectedMap) ||
        !std::filesystem::exists(SystemTool::PlayerMapPath(Inst->selectedMap)))
        return;
    SystemTool::DeleteMap(Inst->selectedMap);
    // The panel is emptied before the update, which may select another map and fill the panel
    // again. In the reverse order that new content would be wiped.
    if (Inst->mapInfoPanel) Inst->mapInfoPanel->Clean();
    Inst->UpdateAfterFileChanged();
}

void MainMenuMap::CancelDeleteMap() {
    engine::Log::Debug("MainMenuMap.CancelDeleteMap");
    DZView::Hide_DeleteMap_Confirm(false);
}

void MainMenuMap::OnSaveNewButton() {
    // With the flag off, _save generates a file name and ignores selectedMap, so the old selection
    // need not be cleared.
    overwrite = false;
    if (!SystemTool::Inst || !mapInfoPanel) return;
    mapInfoPanel->SetLocalMapInfo(SystemTool::GetCurrentSceneTitle(), SystemTool::GetCurrentSceneDesc(), "",
                                  std::time(nullptr), SystemTool::Inst->currentSceneScreenshot);
}

void MainMenuMap::_hideDialogAndMenu() {
    ModalOverlay::DisableBlocking();
    HideView(true);
    MainMenuPanel::HideView(true);
}

void MainMenuMap::OnSaveButton() {
    // With the flag set nothing is saved yet: ConfirmOverwrite starts the save later. The dialog
    // and the menu are hidden either way.
    if (overwrite)
        DZView::Show_Overwrite_Confirm(false);
    else
        StartRoutine(_save(false));
    _hideDialogAndMenu();
}

void MainMenuMap::ConfirmOverwrite() {
    engine::Log::Debug("MainMenuMap.ConfirmOverwrite");
    DZView::Hide_Overwrite_Confirm(true);
    if (!Inst) return;
    // The question is shared by both save buttons, so the tab tells which one asked. An upload
    // leaves the dialog open, a plain save hides it, and on other tabs nothing is saved.
    if (Inst->currentTab == Tab::Upload) {
        Inst->StartRoutine(Inst->_save(true));
    } else if (Inst->currentTab == Tab::Save) {
        Inst->StartRoutine(Inst->_save(false));
        Inst->_hideDialogAndMenu();
    }
}

void MainMenuMap::CancelOverwrite() {
    engine::Log::Debug("MainMenuMap.CancelOverwrite");
    DZView::Hide_Overwrite_Confirm(false);
}

void MainMenuMap::OnUploadAndSaveButton() {
    if (overwrite)
        DZView::Show_Overwrite_Confirm(false);
    else
        StartRoutine(_save(true));
}

void MainMenuMap::OnUploadButtonClicked() {
    // The same gate as the corner bar's upload button.
    if (ConnerToolBar::Inst) ConnerToolBar::Inst->OnUploadButtonClicked();
}

// The wait panel goes up first, and the short pause lets it appear before the saving work starts.
// overwrite and selectedMap are read after that pause, so they must still hold the player's choice
// by then.
engine::Routine MainMenuMap::_save(bool upload) {
    ++saveCount;
    WaitPanel::Setup("MSG/saving_level", 0.f);
    WaitPanel::ShowView(true);
    co_await engine::Seconds(0.05f);
    std::string name = Utils::GenerateFileName("map");
    if (overwrite) {
        name = selectedMap;
        // Overwriting keeps the chosen map's file name but gives it the current scene's title.
        SystemTool::OverwriteTitle(name, SystemTool::GetCurrentSceneTitle());
    }
    if (upload)
        SystemTool::SaveAndUpload(name);
    else
        SystemTool::InEditorSave(name);
    // Comes after the save call, so that the folder is read with the new file in it.
    UpdateAfterFileChanged();
}

void MainMenuMap::OnLoadButton() {
    // A refused name ends here with the dialog still open.
    if (!SystemTool::IsValidFilename(selectedMap)) return;
    SystemTool::Open(selectedMap);
    EditorUIManager::CloseMainMenu();
    HideView(false);
}

void MainMenuMap::OnDevSaveButton() {
    // A missing input field yields an empty name, which goes through the same check as a typed
    // one.
    const std::string name = devSaveFilenameInput ? devSaveFilenameInput->text() : std::string();
    // The typed name is checked before it names a file; the row and the message panel say why not.
    if (!SystemTool::IsValidFilename(name)) {
        devSaveRefusal = SystemTool::SaveRefusedNameTerm;
        if (devSaveTip) devSaveTip->text = DialogLayout::Term(devSaveRefusal);
        NetworkMessagePanel::ShowErrorMsg(devSaveRefusal);
        return;
    }
    devSaveRefusal.clear();
    if (devSaveTip) devSaveTip->text.clear();
    // The title and the text become terms built from the file name: "cave" gives
    // "Level/cave.title" and "Level/cave.info". They are set before InEditorSave so that the scene
    // already carries them when it is saved.
    SystemTool::SetCurrentSceneTitle("Level/" + name + ".title");
    SystemTool::SetCurrentSceneDesc("Level/" + name + ".info");
    SystemTool::InEditorSave(name);
    _hideDialogAndMenu();
    UpdateAfterFileChanged();
}

}  // namespace TamselPuzzle
