// The own-maps panel (view "General"/"Cloud Map Manage Panel"): the logged-in player lists, searches
// and sorts their uploaded maps, changes a map's title and description, deletes it or saves it here.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "online/CloudMapStatsUI.h"
#include "online/PageBar.h"
#include "online/MapItemData.h"
#include "online/MapSearchForm.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

// Holds the widgets and entry points for paging through a player's own cloud maps. Opening the
// panel, pressing search and entering text in the search field all end in _loadFirstPage. The page
// bar's callbacks are static and are handed the bar they act on. The instance pointer and the sort
// order are static too, so they are shared by the whole program rather than kept per panel.
class AccountMapPanel : public engine::Component, public GeneralViewPanel<AccountMapPanel> {
  public:
    static constexpr const char* kViewName = "Cloud Map Manage Panel";
    static inline AccountMapPanel* Inst = nullptr;
    // Being static, the chosen order outlives a destroyed panel; it is Latest until something
    // changes it.
    static inline MapSearchSortOrder _cloudMapSortOrder = MapSearchSortOrder::Latest;

    engine::Ref<engine::ui::InputField> titleInput, descInput;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<CloudMapStatsUI> stats;
    engine::Ref<engine::ui::InputField> searchInput;
    engine::Ref<engine::GameObject> thumbArea;
    engine::Ref<PageBar> pageBar;
    engine::Ref<engine::GameObject> placeholder;

    static AccountMapPanel* Build(engine::GameObject* canvas);
    void Awake() override;
    void OnDestroy() override;

    void OnShow() { _loadFirstPage(); }
    // A new search starts at the first page, because the page shown before may not exist in a
    // shorter result.
    void OnClickSearchButton() { _loadFirstPage(); }
    void OnSearchFieldEntered(const std::string&) { _loadFirstPage(); }
    void OnClickModify();
    void OnClickRemoveMap();
    void OnClickDownloadMap();
    void OnMapSortChanged(int order);
    static void OnClickConfirmRemoveMap();
    static void OnPageFirst(PageBar* bar);
    static void OnPagePrev(PageBar* bar);
    static void OnPageNext(PageBar* bar);
    static void OnPageLast(PageBar* bar);
    static void OnPageIndex(int index, PageBar* bar);
    static void SetCloudMapInfo(const MapItemData* data, const std::string& picture);
    void ShowPlaceholder(bool shown);

  private:
    void _loadFirstPage();
    MapSearchForm _getSearchForm() const;
    static void _load(int page, PageBar* bar);
    bool _bound = false;
};

}  // namespace TamselPuzzle
