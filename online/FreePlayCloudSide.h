// The cloud side of the free play browser: its "cloud" and "bookmark" tabs build the search form for
// the cloud map browser, page through the results and keep the sort order; a tab hands it its
// thumbnail area and a holder for its page bar.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/CloudMapButtonsUI.h"
#include "online/CloudPageBar.h"
#include "online/MapSearchForm.h"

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
    // Opens a tab ("cloud" or "bookmark") at its first page.
    static void Open(const std::string& tab, engine::GameObject* thumbArea,
                     engine::GameObject* pageBarHolder);
    static MapSearchForm CloudForm();
    static MapSearchForm BookmarkForm();
    static void OnCloudMapSortChanged(int index);
    static void OnBookmarkMapSortChanged(int index);
    static void UpdateBookmarkPage();
    static bool IsBookmarkTab() { return _tab == "bookmark"; }
    // Requests page `page` of the open tab.
    static void LoadPage(int page);

  private:
    static inline std::string _tab;
    static inline engine::Ref<engine::GameObject> _area;
    static inline engine::Ref<CloudPageBar> _bar;
};

}  // namespace TamselPuzzle
