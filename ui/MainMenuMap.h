// The map dialog ("General"/"Main Menu Map"): tabs Save, Load and Upload over the list of local maps with
// their thumbnails (sorted by date or title, filtered by title), an info box for the selected map, and
// the save, overwrite, delete, load and save-and-upload actions. The list works without its widgets
// (a component added alone keeps the names and the selection).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Views.h"
#include "levels/SystemTool.h"

namespace TamselPuzzle {

class MapInfoPanel;
class MapThumb;

class MainMenuMap : public engine::Component {
  public:
    enum class Tab { Save = 0, Load = 1, Upload = 2, Cloud = 3 };
    static constexpr const char* kViewName = "Main Menu Map";

    static inline MainMenuMap* Inst = nullptr;
    // The dialog with its widgets under `canvas`, bound to its view.
    static MainMenuMap* Build(engine::GameObject* canvas);

    void Awake() override { Inst = this; }
    void Start() override;
    void OnDestroy() override;

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }
    static void SetUploadTab() {
        if (Inst) Inst->SetOpenTab(Tab::Upload);
    }
    // Throws std::out_of_range naming "tab" for a value outside the tabs.
    void SetOpenTab(Tab tab);
    static void OnSelectMap(const std::string& mapName, bool skipReadingPrompt);
    // Clears the selection, reloads and rebuilds the list and selects its last map.
    void UpdateAfterFileChanged();

    // ---- handlers of the dialog's widgets ----
    void OnStartShowPanel();
    void OnShow();
    void ToggleSave() { _toggleTab(Tab::Save); }
    void ToggleLoad() { _toggleTab(Tab::Load); }
    void OnRefreshMapButton();
    void OnMapNameInputChanged(const std::string& text);
    void OnToggleSortDate();
    void OnToggleSortName();
    void OnSortChanged(int option);
    static void OnViewInExplorer();
    void OnDeleteSelectedMap();
    void OnSaveNewButton();
    void OnSaveButton();
    void OnUploadAndSaveButton();
    static void OnUploadButtonClicked();
    void OnLoadButton();
    void OnDevSaveButton();
    static void OnCloseButton() {
        engine::Log::Debug("MainMenuMap.OnCloseButton");
        HideView(false);
    }

    // ---- the game scene's dispatch ----
    static void ConfirmDeleteMap();
    static void CancelDeleteMap();
    static void ConfirmOverwrite();
    static void CancelOverwrite();

    // The local map names (sorted by the last rebuild) and their thumbnails.
    std::vector<std::string> files;
    SystemTool::ScreenshotTable screenshots;
    // The selected map's name; empty for none.
    std::string selectedMap;
    Tab currentTab = Tab::Save;
    bool overwrite = false;
    std::string mapTitleFilter;
    bool sortByDate = true;
    bool sortRaise = true;
    bool inited = false;
    // The saves started (tests read it).
    int saveCount = 0;
    // Why the typed name of the development row was refused; empty when it was not.
    std::string devSaveRefusal;

    // ---- widgets (null without Build) ----
    engine::Ref<engine::ui::RectTransform> mapContentArea;
    engine::Ref<engine::GameObject> addButton;
    engine::Ref<engine::ui::Toggle> addToggle;
    engine::Ref<MapInfoPanel> mapInfoPanel;
    engine::Ref<engine::GameObject> placeholder;
    engine::Ref<engine::ui::Toggle> toggleSave;
    engine::Ref<engine::ui::Toggle> toggleLoad;
    engine::Ref<engine::GameObject> tabStrip;
    engine::Ref<engine::ui::Button> removeButton;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Button> loadButton;
    engine::Ref<engine::ui::Button> saveAndUploadButton;
    engine::Ref<engine::ui::Button> folderButton;
    engine::Ref<engine::GameObject> devSave;
    engine::Ref<engine::ui::InputField> devSaveFilenameInput;
    engine::Ref<engine::ui::Text> devSaveTip;
    engine::Ref<engine::ui::ToggleGroup> fileToggleGroup;
    engine::Ref<engine::ui::Dropdown> sortDropdown;

    // The thumbnails of the list, first shown first.
    std::vector<MapThumb*> Thumbs() const;

  private:
    void _toggleTab(Tab tab);
    void _createList(bool isSaveTab);
    void _showCurrentScene();
    void _cleanMapSelect();
    void _hideDialogAndMenu();
    engine::Routine _save(bool upload);
    engine::Routine _selectAfterReading(std::string mapName);
    bool _bound = false;
};

}  // namespace TamselPuzzle
