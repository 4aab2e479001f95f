// The cloud side of the free play browser: its "cloud" and "bookmark" tabs build the search form for
// the cloud map browser, page through the results and keep the sort order; a tab hands it its
// thumbnail area and a holder for its page bar. Each tab's content gets a search row (the text, a
// switch between map and author names, a search button); both rows edit the same search.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "online/CloudMapButtonsUI.h"
#include "online/MapSearchForm.h"
#include "online/PageBar.h"

namespace TamselPuzzle {

class FreePlayCloudSide {
  public:
    static inline MapSearchSortOrder _cloudMapSortOrder = MapSearchSortOrder::Latest;
    // The search text and whether it names an author (else a map).
    static inline std::string searchText;
    static inline bool searchByAuthor = false;

    // Joins the free play browser: its online tabs open here, a selected cloud map shows in its info
    // box, and the author view leads to its cloud tab.
    static void Join();
    // The play, save, like, bookmark and report buttons of a tab's content, made once.
    static CloudMapButtonsUI* ActionButtons(engine::GameObject* content);
    // The search row of a tab's content, made once.
    struct SearchRow {
        engine::Ref<engine::ui::InputField> cloudSearchInput;
        engine::Ref<engine::ui::Toggle> byMapName, byAuthorName;
        engine::Ref<engine::ui::Button> searchButton;
    };
    static SearchRow SearchWidgets(engine::GameObject* content);
    // Opens a tab ("cloud" or "bookmark") at its first page.
    static void Open(const std::string& tab, engine::GameObject* thumbArea,
                     engine::GameObject* pageBarHolder);
    static MapSearchForm CloudForm();
    static MapSearchForm BookmarkForm();
    static void OnCloudMapSortChanged(int index);
    static void OnBookmarkMapSortChanged(int index);
    // 1: by author name; any other option by map name.
    static void OnCloudSearchTypeChanged(int option);
    static void OnCloudSearchFieldEntered(const std::string& text);
    static void UpdateBookmarkPage();
    // Whether the bookmark tab is the list on screen (not only the online tab opened last).
    static bool IsBookmarkTab() {
        return _tab == "bookmark" && _bookmarkArea && _bookmarkArea->activeInHierarchy();
    }
    // Requests page `page` of the open tab.
    static void LoadPage(int page);

    // The page bars' handlers, each with the bar that asked.
    static void OnCloudPageFirst(PageBar* bar);
    static void OnCloudPagePrev(PageBar* bar);
    static void OnCloudPageNext(PageBar* bar);
    static void OnCloudPageLast(PageBar* bar);
    static void OnCloudPageIndex(int index, PageBar* bar);
    static void OnBookPageFirst(PageBar* bar);
    static void OnBookPagePrev(PageBar* bar);
    static void OnBookPageNext(PageBar* bar);
    static void OnBookPageLast(PageBar* bar);
    static void OnBookPageIndex(int index, PageBar* bar);

  private:
    // Requests CloudMapManager::CurrentPage of the cloud or the bookmark list.
    static void _request(bool bookmark, PageBar* bar);
    // First, previous, next or last (0 to 3) of the cloud or the bookmark list.
    static void _step(bool bookmark, int step, PageBar* bar);
    static void _showSearch();
    static void _reload();
    static inline std::string _tab;
    static inline engine::Ref<engine::GameObject> _cloudArea, _bookmarkArea;
    static inline engine::Ref<PageBar> _cloudBar, _bookmarkBar;
};

}  // namespace TamselPuzzle
