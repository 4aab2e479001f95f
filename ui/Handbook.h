// The handbook ("General"/"Handbook"): a book with a catalog of entries on two catalog pages and one page
// per entry. Opened from the tool bar's help button it is the manual; at the first play of a story level
// with tutorial entries it opens by itself on them, in order, and closing it then tells the scene that the
// tutorial finished; at the first editor visit it shows the editor entries the same way.
//
// The entries and their pages come from the assets "handbook/*.json" (read in name order):
//   { "left": [ { "key": "track", "title": "Handbook/track_title", "text": "Handbook/track_text",
//                 "editorOnly": false } ],
//     "right": [ ... ], "editorIndexes": [ "editor_build" ] }
// "left" and "right" append to the two catalog pages; "editorIndexes" are the keys of the first editor
// visit's tutorial, in order. Each level's tutorial keys are in "settings/LevelHandBookInfo.json". The
// page texts may carry markup tags, which are not shown.
//
// An entry object is named by its key; its child 0 is the unlocked look (a button), "IndexLocked" the
// locked look and "RedDot" the unread mark. Unlocks, reads and the levels whose tutorial was shown are
// kept in the progress record.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/LevelHandBookInfo.h"

namespace TamselPuzzle {

struct IndexAndPagePair {
    engine::Ref<engine::GameObject> index;
    engine::Ref<engine::GameObject> page;
};

class Handbook : public engine::Component {
  public:
    static constexpr const char* kViewName = "Handbook";
    static constexpr const char* kContentFolder = "handbook";

    static inline Handbook* _inst = nullptr;

    std::vector<IndexAndPagePair> index2PageList;
    engine::Ref<engine::GameObject> closeButton, backButton, prevButton, nextButton;
    engine::Ref<engine::GameObject> catalogContent, pageContent;
    LevelHandBookInfo handBookInfo;
    engine::Ref<engine::GameObject> indexPageRootLeft, indexPageRootRight;
    std::vector<engine::Ref<engine::GameObject>> editorOnlyLines;
    std::vector<engine::Ref<engine::GameObject>> editorIndexes;
    engine::Ref<engine::GameObject> handbookToolBarIconRedDot;
    engine::Ref<engine::GameObject> view;

    // The book on `canvas` with the entries of the content assets, hidden; `toolBarRedDot` is the
    // red dot of the tool bar's handbook button (may be null).
    static Handbook* Build(engine::GameObject* canvas, engine::GameObject* toolBarRedDot);
    // A page text as shown: markup tags left out.
    static std::string StripMarkup(const std::string& text);

    static bool ShowView(bool instant);
    static bool HideView(bool instant);
    static bool IsVisible();
    static void UpdateRedDot();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnStartShowAnimation();
    void OnClickLine(engine::GameObject* indexObject);
    void OnClose();
    void OnBackButton();
    void OnPrevButton();
    void OnNextButton();

    bool IsInTutorMode() const;
    // The entry whose page is shown (null in the catalog); the navigation list in use.
    engine::GameObject* CurrentIndex() const { return _currIndex.Get(); }
    bool InPageMode() const;
    int OpenCount() const { return _openCount; }
    bool FirstTimeEnterEditorMode() const { return _firstTimeEnterEditorMode; }

  private:
    using Entry = engine::GameObject*;
    static void _setIndexLock(Entry entry, bool open);
    static void _setRedDot(Entry entry, bool on);
    static std::string _key(Entry entry);
    void _setIndexRead(Entry entry);
    void _catalogMode();
    void _layoutCatalog();
    void _pageMode();
    void _refreshButtons();
    void _showPage(Entry entry, bool shown);
    Entry _firstEntryNamed(const std::string& key) const;
    const std::vector<Entry>& _navigationList() const;
    engine::Routine _pageModeNextFrame();

    std::vector<Entry> _sessionReadIndex;
    std::map<Entry, engine::Ref<engine::GameObject>> _pages;
    std::vector<Entry> _indexObjects;
    std::vector<Entry> _tutorIndexes;
    engine::Ref<engine::GameObject> _currIndex;
    std::vector<std::string> _unlockList;
    std::vector<Entry> _allUnlockIndexes;
    bool _firstOpen = true;
    std::vector<IndexAndPagePair> _sortedIndex2PageList;
    bool _firstTimeEnterEditorMode = false;
    int _openCount = 0;
    bool _haveTutorToRead = false;
    bool _pageModeOn = false;
};

}  // namespace TamselPuzzle
