// The title's free play browser ("Free Play Panel"): tabs "local", "cloud" and "bookmark". The local tab
// lists the map files with their thumbnails, sorted and filtered, and plays or deletes the selected map;
// the online tabs are dimmed and covered while nobody is logged in.
//
// The cloud side joins through `OnlineTab`: when set, opening an online tab while logged in hands it the
// tab's name ("cloud" or "bookmark"), its thumbnail area and page bar holder, after the tab's contents
// were switched and its area emptied; unset, the player is told that cloud maps are not available yet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "levels/SystemTool.h"

namespace TamselPuzzle {

class MapInfoPanel;
class MapThumb;

class FreePlayPanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Free Play Panel";
    static inline FreePlayPanel* Inst = nullptr;

    using OnlineTabHandler = std::function<void(const std::string& tab, engine::GameObject* thumbArea,
                                                engine::GameObject* pageBarHolder)>;
    static inline OnlineTabHandler OnlineTab;

    static FreePlayPanel* Build(engine::GameObject* canvas);
    void Awake() override { Inst = this; }
    void Start() override;
    void OnDestroy() override;

    // ---- handlers ----
    void OnShow();
    void OnToggleTab(const std::string& tabName);
    void OnSortChanged(int option);
    void OnToggleDateSort();
    void OnToggleNameSort();
    void OnFilterChanged(const std::string& text);
    void OnRefreshMapButton();
    void PlaySelectedMap();
    void OnDeleteSelectedMap();
    static void OnViewInExplorer();
    static void OnDisabledNetworkButton();

    // ---- other parts ----
    static void OnSelectMap(const std::string& mapName, MapThumb* thumb);
    static void ConfirmDeleteMap();
    // Sends the title graph "cloud mode" (after the cloud browser decoded a map).
    static void PlayCloudMap();

    std::vector<std::string> _mapList;
    SystemTool::ScreenshotTable _mapScreenshots;
    bool _sortByDate = true;
    bool _sortRaise = true;
    std::string _mapTitleFilter;
    std::string _selectedMap;
    engine::Ref<MapThumb> _selectedThumb;
    // The open tab's name.
    std::string currentTab;

    engine::Ref<engine::ui::RectTransform> contentArea;
    engine::Ref<engine::GameObject> contentLocal, contentCloud, contentBookmark;
    engine::Ref<engine::GameObject> localButtons;
    engine::Ref<engine::ui::Dropdown> localDropdown;
    engine::Ref<engine::GameObject> cloudThumbArea, bookmarkThumbArea, cloudPageBar, bookPageBar;
    engine::Ref<engine::ui::Toggle> toggleLocal, toggleCloud, toggleBookmark;
    engine::Ref<engine::ui::CanvasGroup> networkTabLabel, bookmarkTabLabel;
    engine::Ref<engine::ui::Button> networkDisabledButton, bookmarkDisabledButton;
    engine::Ref<MapInfoPanel> mapInfoPanel;
    engine::Ref<engine::GameObject> placeholder;
    engine::Ref<engine::ui::ToggleGroup> _fileToggleGroup;

    std::vector<MapThumb*> Thumbs() const;

  private:
    void _createListToMapPanel();
    void _setNetworkUi(bool enabled);
    engine::Routine _setupLocalTab();
    engine::Routine _selectAfterReading(std::string mapName, engine::Ref<MapThumb> thumb);
    bool _bound = false;
};

}  // namespace TamselPuzzle
