/*
 * Builds a two-column catalog with a page for each entry from JSON assets, and runs it either as a
 * guided tutorial or as a manual to browse. Build must finish the layout before the component
 * wakes, since Awake derives the catalog order and the entry-to-page map from it. Each show passes
 * through OnStartShowAnimation, which picks the mode, sets locks and red dots and may open the
 * first tutorial page. Clicks and the arrow buttons then move _currIndex along the list that
 * _navigationList returns. OnClose ends the first opening, and with it the tutorial, so later
 * shows act as the manual.
 */
#include "ui/Handbook.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Views.h"
#include "levels/DZBtn.h"
#include "levels/GameSceneManager.h"
#include "levels/LevelManager.h"
#include "levels/SettingsAsset.h"
#include "levels/SystemTool.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
constexpr const char* kCategory = "General";
constexpr const char* kLockedName = "IndexLocked";
constexpr const char* kRedDotName = "RedDot";
// Distance from one catalog line to the next; an entry is 8 units shorter, which leaves the gap.
// MakeEntry and _layoutCatalog must both use it, or the lines would jump at the first show.
constexpr float kLineHeight = 62.f;

void Log(const std::string& line) {
    engine::Log::Info("[Handbook] " + line);
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

engine::GameObject* Child(engine::GameObject* obj, const char* name) {
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

// A page's text, shown without its markup in the player's language.
class PageText : public engine::Component {
  public:
    // Set after AddComponent, so the text is filled in by the OnEnable that runs when the page is
    // first shown, not at creation.
    std::string term;
    void OnEnable() override {
        // Subscribed only while enabled: a hidden page ignores a language change and catches up
        // through Show when it is enabled again.
        token_ = engine::Localization::OnLanguageChanged.Subscribe([this] { Show(); });
        Show();
    }
    void OnDisable() override { engine::Localization::OnLanguageChanged.Unsubscribe(token_); }
    void Show() {
        auto* label = gameObject()->GetComponent<engine::ui::Text>();
        auto text = engine::Localization::TryGet(term);
        // A term that is not found leaves the label as it was.
        if (label && text) label->text = Handbook::StripMarkup(*text);
    }

  private:
    engine::Localization::LanguageChangedEvent::Token token_ = 0;
};

struct EntryAsset {
    std::string key, title, text;
    bool editorOnly = false;
};

// One catalog line: the unlocked look (a button), the locked look and the red dot.
engine::GameObject* MakeEntry(Handbook* book, engine::GameObject* root, const EntryAsset& asset, int line) {
    engine::GameObject* entry =
        PanelLayout::Element(root, asset.key, {0.5f, 1.f}, {0.f, -kLineHeight * static_cast<float>(line)},
                             {600.f, kLineHeight - 8.f})
            ->gameObject();
    // Must stay the first child: _setIndexLock switches child 0 as the unlocked look without
    // checking its name.
    auto* open = PanelLayout::TermButton(entry, "Index", asset.title, "", {0.5f, 0.5f}, {0.f, 0.f},
                                         {600.f, kLineHeight - 8.f});
    open->onClick.AddListener([book, entry] { book->OnClickLine(entry); });
    auto* locked = PanelLayout::TermLabel(entry, kLockedName, "Handbook/locked", {0.5f, 0.5f}, {0.f, 0.f},
                                          {600.f, kLineHeight - 8.f});
    locked->color = {0.45f, 0.42f, 0.38f, 1.f};
    auto* dot = PanelLayout::Element(entry, kRedDotName, {1.f, 0.5f}, {-12.f, 0.f}, {18.f, 18.f})
                    ->gameObject()
                    ->AddComponent<engine::ui::Image>();
    dot->color = {0.86f, 0.15f, 0.12f, 1.f};
    // The dot lies over the button's right edge and must not catch its clicks.
    dot->raycastTarget = false;
    return entry;
}

engine::GameObject* MakePage(engine::GameObject* pages, const EntryAsset& asset) {
    engine::GameObject* page = PanelLayout::Cover(pages, "Page " + asset.key)->gameObject();
    auto* title =
        PanelLayout::TermLabel(page, "Title", asset.title, {0.5f, 1.f}, {0.f, -100.f}, {1300.f, 56.f});
    title->fontSize = 36.f;
    title->color = {0.2f, 0.16f, 0.12f, 1.f};
    auto* text = PanelLayout::Label(page, "Text", "", {0.5f, 1.f}, {0.f, -180.f}, {1240.f, 560.f});
    text->wrap = true;
    text->fontSize = 30.f;
    text->alignment = engine::ui::TextAnchor::UpperLeft;
    text->color = {0.2f, 0.16f, 0.12f, 1.f};
    text->gameObject()->AddComponent<PageText>()->term = asset.text;
    // Pages start hidden. Switching one on later also enables its PageText, which fills in the
    // text.
    page->SetActive(false);
    return page;
}
}  // namespace

// Copies the text and jumps over each tag: "a<x>b" becomes "ab", while "a<x y>b" stays whole
// because of the space inside.
std::string Handbook::StripMarkup(const std::string& text) {
    // A tag is "<name...>" or "</name>" without spaces inside; any other "<" is text.
    auto tagEnd = [&](std::size_t at) -> std::size_t {
        if (at + 1 >= text.size()) return std::string::npos;
        // The casts below keep bytes above 127, as in UTF-8 text, from reaching isalpha and
        // isspace as negative values, which is undefined behaviour.
        const char first = text[at + 1];
        if (!(std::isalpha(static_cast<unsigned char>(first)) || first == '/')) return std::string::npos;
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '>') return i;
            // A second "<" or a space before the closing ">" means this is no tag; the "<" is then
            // copied as text and the scan goes on right after it.
            if (text[i] == '<' || std::isspace(static_cast<unsigned char>(text[i]))) break;
        }
        return std::string::npos;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            if (const std::size_t end = tagEnd(i); end != std::string::npos) {
                // The loop's own step then moves past the closing ">".
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

Handbook* Handbook::Build(engine::GameObject* canvas, engine::GameObject* toolBarRedDot) {
    auto* holder = PanelLayout::Cover(canvas, "Handbook Holder")->gameObject();
    // The book is laid out before the component wakes: its catalog order is read at creation.
    holder->SetActive(false);
    auto* book = holder->AddComponent<Handbook>();
    book->handbookToolBarIconRedDot = toolBarRedDot;
    book->handBookInfo = SettingsAsset::LoadOrDefault<LevelHandBookInfo>(LevelHandBookInfo::kAssetName);
    engine::GameObject* frame =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {0.f, 0.f}, {1500.f, 900.f})->gameObject();
    frame->AddComponent<engine::ui::Image>()->color = {0.95f, 0.92f, 0.84f, 1.f};
    book->view = frame;
    engine::GameObject* catalog = PanelLayout::Cover(frame, "Catalog")->gameObject();
    book->catalogContent = catalog;
    auto* heading =
        PanelLayout::TermLabel(catalog, "Title", "Handbook/title", {0.5f, 1.f}, {0.f, -24.f}, {600.f, 60.f});
    heading->fontSize = 40.f;
    heading->color = {0.2f, 0.16f, 0.12f, 1.f};
    book->indexPageRootLeft =
        PanelLayout::Element(catalog, "Index Left", {0.25f, 1.f}, {0.f, -110.f}, {640.f, 760.f})
            ->gameObject();
    book->indexPageRootRight =
        PanelLayout::Element(catalog, "Index Right", {0.75f, 1.f}, {0.f, -110.f}, {640.f, 760.f})
            ->gameObject();
    engine::GameObject* pages = PanelLayout::Cover(frame, "Pages")->gameObject();
    book->pageContent = pages;

    // Entries by key over all files: the first use of a key wins, whichever column or file repeats
    // it.
    std::map<std::string, engine::GameObject*> byKey;
    std::vector<std::string> editorKeys;
    // Next free line of each column, kept across files so that a later file appends below the
    // earlier ones.
    int lines[2] = {0, 0};
    for (const std::string& name : engine::Assets::List(kContentFolder, ".json")) {
        const auto text = engine::Assets::LoadText(name);
        auto parsed = engine::Json::Parse(text.value_or(""), name);
        // A file that fails to parse is logged and left out; the others still load.
        if (!parsed) {
            engine::Log::Error("[Handbook] " + parsed.error);
            continue;
        }
        engine::Json::Reader r(parsed.value, name);
        const char* sides[] = {"left", "right"};
        for (int side = 0; side < 2; ++side) {
            engine::GameObject* root =
                side == 0 ? book->indexPageRootLeft.Get() : book->indexPageRootRight.Get();
            for (auto& e : r.Objects(sides[side])) {
                EntryAsset asset{e.String("key"), e.String("title"), e.String("text"), e.Bool("editorOnly")};
                // A rejected entry takes no line number, so it leaves no gap in its column.
                if (asset.key.empty() || byKey.count(asset.key)) {
                    engine::Log::Error("[Handbook] " + name + ": entry without a key or repeated: '" +
                                       asset.key + "'");
                    continue;
                }
                engine::GameObject* entry = MakeEntry(book, root, asset, lines[side]++);
                byKey[asset.key] = entry;
                if (asset.editorOnly) book->editorOnlyLines.emplace_back(entry);
                // Pairs are stored file by file, left before right, which with several files is
                // not the reading order; Awake sorts them.
                book->index2PageList.push_back({entry, MakePage(pages, asset)});
            }
        }
        if (const auto* keys = r.Array("editorIndexes")) {
            for (const auto& k : *keys)
                if (k.is_string()) editorKeys.push_back(k.get<std::string>());
        }
        if (!r.Ok()) engine::Log::Error("[Handbook] " + r.ErrorText());
    }
    // Resolved after all files are read, so a list may name entries of a later file. Unknown keys
    // are dropped without a log line.
    for (const std::string& key : editorKeys) {
        if (auto it = byKey.find(key); it != byKey.end()) book->editorIndexes.emplace_back(it->second);
    }

    // Close gets a button id and no listener here, unlike the other three; the book's own closing
    // work is in OnClose, bound to the view below.
    book->closeButton =
        PanelLayout::TermButton(frame, "Close", "Handbook/close", std::string(DZBtn::Close_Handbook),
                                {1.f, 1.f}, {-20.f, -20.f}, {180.f, 64.f})
            ->gameObject();
    auto* back =
        PanelLayout::TermButton(frame, "Back", "Handbook/back", "", {0.f, 1.f}, {20.f, -20.f}, {180.f, 64.f});
    back->onClick.AddListener([book] { book->OnBackButton(); });
    book->backButton = back->gameObject();
    auto* prev =
        PanelLayout::TermButton(frame, "Prev", "Handbook/prev", "", {0.f, 0.f}, {20.f, 20.f}, {200.f, 64.f});
    prev->onClick.AddListener([book] { book->OnPrevButton(); });
    book->prevButton = prev->gameObject();
    auto* next =
        PanelLayout::TermButton(frame, "Next", "Handbook/next", "", {1.f, 0.f}, {-20.f, 20.f}, {200.f, 64.f});
    next->onClick.AddListener([book] { book->OnNextButton(); });
    book->nextButton = next->gameObject();

    PanelView::Bind(
        kViewName, frame, [book] { book->OnStartShowAnimation(); }, false, [book] { book->OnClose(); });
    // Awake runs now, with the column roots and index2PageList complete. Start comes after it and
    // puts the book in catalog mode.
    holder->SetActive(true);
    return book;
}

void Handbook::Awake() {
    _inst = this;
    _openCount = 0;
    _sortedIndex2PageList.clear();
    // Puts the pairs in catalog order, the left column from top to bottom and then the right. If
    // file A gives a1 left and a2 right and file B gives b1 left, the stored order a1, a2, b1
    // becomes a1, b1, a2.
    for (engine::GameObject* root : {indexPageRootLeft.Get(), indexPageRootRight.Get()}) {
        if (!root) continue;
        for (engine::Transform* child : root->transform()->children()) {
            for (const IndexAndPagePair& pair : index2PageList) {
                if (pair.index.Get() == child->gameObject()) {
                    _sortedIndex2PageList.push_back(pair);
                    break;
                }
            }
        }
    }
    for (const IndexAndPagePair& pair : _sortedIndex2PageList) {
        Entry entry = pair.index.Get();
        // The first page of an entry is kept; a second pair for it is reported and skipped.
        if (_pages.count(entry)) {
            engine::Log::Error("[Handbook] entry '" + _key(entry) + "' has two pages");
            continue;
        }
        _pages[entry] = pair.page;
        if (entry) _indexObjects.push_back(entry);
        // Entries start locked, and the first show decides which of them open.
        _setIndexLock(entry, false);
    }
    _firstOpen = true;
    _haveTutorToRead = false;
}

void Handbook::OnDestroy() {
    // Does nothing for a book that a newer one has replaced, so the newer one's view stays bound.
    if (_inst != this) return;
    _inst = nullptr;
    PanelView::Unbind(kViewName);
}

void Handbook::Start() {
    // Read once and kept until OnClose, so the editor tutorial lasts for the whole first opening
    // even if the played record changes meanwhile.
    _firstTimeEnterEditorMode = LevelManager::IsEditorMode() && !SystemTool::HasPlayedEditorMode();
    // Cleared first; _catalogMode then ends in UpdateRedDot, which lights the mark again if there
    // is a reason to.
    SetShown(handbookToolBarIconRedDot, false);
    _catalogMode();
}

bool Handbook::ShowView(bool instant) {
    engine::Views::Show(kCategory, kViewName, instant);
    return true;
}
bool Handbook::HideView(bool instant) {
    engine::Views::Hide(kCategory, kViewName, instant);
    return true;
}
bool Handbook::IsVisible() {
    return engine::Views::IsVisible(kCategory, kViewName);
}

std::string Handbook::_key(Entry entry) {
    return entry ? entry->name() : std::string();
}

void Handbook::_setRedDot(Entry entry, bool on) {
    if (engine::GameObject* dot = Child(entry, kRedDotName)) dot->SetActive(on);
}

// Swaps the unlocked and locked looks. Locking also clears the red dot, while unlocking leaves it
// as it is, so dots have to be set after the locks.
void Handbook::_setIndexLock(Entry entry, bool open) {
    if (!entry) return;
    const auto& children = entry->transform()->children();
    if (!children.empty()) children.front()->gameObject()->SetActive(open);
    if (engine::GameObject* locked = Child(entry, kLockedName)) locked->SetActive(!open);
    if (!open) _setRedDot(entry, false);
}

Handbook::Entry Handbook::_firstEntryNamed(const std::string& key) const {
    for (Entry e : _indexObjects)
        if (_key(e) == key) return e;
    return nullptr;
}

bool Handbook::IsInTutorMode() const {
    // _unlockList is filled by the first OnStartShowAnimation, so this is false before that show
    // and false again once OnClose clears _firstOpen. It also holds for a level already played,
    // which just does not open a page by itself.
    return _firstOpen && !_unlockList.empty() && LevelManager::IsLevelMode();
}

bool Handbook::InPageMode() const {
    return _pageModeOn;
}

const std::vector<Handbook::Entry>& Handbook::_navigationList() const {
    // The tutorial test comes first: during a level's first opening the arrows stay inside its
    // tutorial, later they run over the unlocked entries, and outside levels over the whole
    // catalog.
    if (IsInTutorMode() || _firstTimeEnterEditorMode) return _tutorIndexes;
    if (LevelManager::IsLevelMode()) return _allUnlockIndexes;
    return _indexObjects;
}

void Handbook::_catalogMode() {
    _pageModeOn = false;
    SetShown(backButton, false);
    SetShown(prevButton, false);
    SetShown(nextButton, false);
    SetShown(catalogContent, true);
    SetShown(pageContent, false);
    UpdateRedDot();
}

void Handbook::_pageMode() {
    // This mode switch shows all three buttons whatever the position in the list, so
    // _refreshButtons has to run after it.
    _pageModeOn = true;
    SetShown(backButton, true);
    SetShown(prevButton, true);
    SetShown(nextButton, true);
    SetShown(catalogContent, false);
    SetShown(pageContent, true);
}

// The lists are gathered during the first opening only; locks, dots and the catalog layout are
// redone at each show. Without a progress record no entry counts as unlocked in a level.
void Handbook::OnStartShowAnimation() {
    _haveTutorToRead = false;
    int tutorReadBefore = 0;
    PlayerProgressData* progress = SystemTool::Inst ? &SystemTool::Inst->PlayerProgress : nullptr;
    auto unlocked = [&](Entry e) {
        return progress && progress->handbookUnlock.ContainsKey(_key(e)) && progress->handbookUnlock[_key(e)];
    };
    if (_firstOpen) {
        HandBookData data;
        if (LevelManager::IsLevelMode() &&
            handBookInfo.TryGetLevelData(LevelManager::CurrentLevelName, data) && !data.pageNames.empty()) {
            _unlockList = data.pageNames;
            _tutorIndexes.clear();
            for (const std::string& key : _unlockList) {
                // Unlocked before _allUnlockIndexes is gathered below, so the level's own entries
                // are part of the manual's list as well. A key without a catalog entry is still
                // unlocked in the record.
                if (progress) progress->UnlockHandbook(key);
                if (Entry e = _firstEntryNamed(key)) {
                    _tutorIndexes.push_back(e);
                    if (SystemTool::IsHandbookRead(key)) ++tutorReadBefore;
                }
            }
            SystemTool::SavePlayerProgress();
            if (LevelManager::IsCurrentLevelPlayed()) {
                Log("当前关卡已经玩过，不打开教程");
            } else {
                _haveTutorToRead = true;
                Log("当前关卡未玩过，关卡模式有教程要看");
            }
        } else if (_firstTimeEnterEditorMode) {
            Log("将编辑器页作为教程");
            _tutorIndexes.clear();
            for (const auto& e : editorIndexes)
                if (e) _tutorIndexes.push_back(e.Get());
            Log("第一次打开编辑器，要看教程");
            _haveTutorToRead = true;
        }
        _allUnlockIndexes.clear();
        if (!_firstTimeEnterEditorMode) {
            for (Entry e : _indexObjects)
                if (unlocked(e)) _allUnlockIndexes.push_back(e);
        }
    }
    // Taken before the level's name is added at the end of this method; tested after that, it
    // would be true on the very first show.
    const bool popupHandled =
        progress && Contains(progress->popupLevelHandBook, LevelManager::CurrentLevelName);
    const bool active = view && view->activeInHierarchy();
    if (IsInTutorMode() && !_firstTimeEnterEditorMode) {
        for (Entry e : _indexObjects) _setIndexLock(e, unlocked(e));
        // The first tutorial page opens by itself only if the view is active, the level is
        // unplayed, none of its entries was read before and its popup is not yet on record.
        if (active && _haveTutorToRead && tutorReadBefore == 0 && !popupHandled && !_tutorIndexes.empty())
            OnClickLine(_tutorIndexes.front());
    } else if (!_firstTimeEnterEditorMode) {
        Log("观看所有 unlock 条目");
        if (LevelManager::IsLevelMode()) {
            for (Entry e : _indexObjects) _setIndexLock(e, unlocked(e));
        } else {
            Log("编辑器和自由模式全部可以观看");
            for (Entry e : _indexObjects) {
                _setIndexLock(e, true);
                _setRedDot(e, false);
            }
        }
        _catalogMode();
    } else {
        Log("_firstTimeEnterEditorMode set red dot");
        for (Entry e : _indexObjects) {
            const bool editorEntry = Contains(_tutorIndexes, e);
            // On this visit just the tutorial's entries are open. The others stay locked until the
            // first show after closing, which opens the whole catalog.
            _setIndexLock(e, editorEntry);
            if (editorEntry) _setRedDot(e, true);
        }
        if (active && !_tutorIndexes.empty()) OnClickLine(_tutorIndexes.front());
    }
    // Lines are hidden before the layout, which skips inactive ones. UpdateRedDot comes last
    // because locking has cleared dots.
    for (const auto& line : editorOnlyLines) SetShown(line, LevelManager::IsEditorMode());
    _layoutCatalog();
    UpdateRedDot();
    // Recorded whether or not a page opened, so a level gets its popup once at most.
    if (progress && !popupHandled) progress->popupLevelHandBook.push_back(LevelManager::CurrentLevelName);
}

void Handbook::_layoutCatalog() {
    // The shown lines of each page close up over the hidden ones.
    for (engine::GameObject* root : {indexPageRootLeft.Get(), indexPageRootRight.Get()}) {
        if (!root) continue;
        int line = 0;
        for (engine::Transform* child : root->transform()->children()) {
            // Tests activeSelf because the catalog as a whole may be inactive at this point. With
            // the middle one of three lines hidden, the third moves from -124 to -62.
            if (!child->gameObject()->activeSelf()) continue;
            if (auto* rt = child->gameObject()->GetComponent<engine::ui::RectTransform>())
                rt->anchoredPosition.y = -kLineHeight * static_cast<float>(line);
            ++line;
        }
    }
}

void Handbook::UpdateRedDot() {
    Handbook* book = _inst;
    if (!book) return;
    // Replaces the value that OnStartShowAnimation set, so a step that depends on that value must
    // come before this call.
    book->_haveTutorToRead = false;
    HandBookData data;
    if (LevelManager::IsLevelMode() &&
        book->handBookInfo.TryGetLevelData(LevelManager::CurrentLevelName, data)) {
        for (const std::string& key : data.pageNames) {
            Entry e = book->_firstEntryNamed(key);
            if (!e) continue;
            // Pages opened in this scene and pages in the saved record both count as read.
            const bool unread = !Contains(book->_sessionReadIndex, e) && !SystemTool::IsHandbookRead(key);
            if (unread) {
                _setRedDot(e, true);
                book->_haveTutorToRead = true;
            }
        }
    }
    // The tool bar mark is lit during the first editor visit until the book is closed, and in a
    // level while one of its listed entries is unread.
    SetShown(book->handbookToolBarIconRedDot,
             (book->_firstTimeEnterEditorMode && book->_openCount < 2) || book->_haveTutorToRead);
}

void Handbook::_showPage(Entry entry, bool shown) {
    auto it = _pages.find(entry);
    if (it != _pages.end()) SetShown(it->second, shown);
}

void Handbook::OnClickLine(engine::GameObject* indexObject) {
    // All pages go off first, so at most one is active whatever was open before.
    for (const auto& [entry, page] : _pages) SetShown(page, false);
    auto it = _pages.find(indexObject);
    if (it != _pages.end() && it->second) {
        SetShown(it->second, true);
        _currIndex = indexObject;
        // The page sits under pageContent, which stays hidden in catalog mode until the routine
        // switches over in the next frame; the buttons are settled there too.
        StartRoutine(_pageModeNextFrame());
    } else {
        Log("未设置对应书页物体");
    }
    _setIndexRead(indexObject);
}

engine::Routine Handbook::_pageModeNextFrame() {
    co_await engine::NextFrame();
    _pageMode();
    _refreshButtons();
}

void Handbook::_setIndexRead(Entry entry) {
    const bool readInScene = Contains(_sessionReadIndex, entry);
    Log(engine::Str("设置为已读 ", _key(entry), " _openCount = ", _openCount,
                    " _sessionReadIndex.Contains(indexObject) = ", readInScene ? "True" : "False"));
    // _openCount rises in OnClose, so nothing is recorded during the first opening. A level's
    // tutorial entries not read before therefore stay unread, and the tool bar mark remains after
    // the tutorial closes.
    if (readInScene || _openCount == 0) return;
    _sessionReadIndex.push_back(entry);
    SystemTool::SetHandbookRead(_key(entry));
}

void Handbook::_refreshButtons() {
    Entry current = _currIndex.Get();
    // The tutorial offers no way back to the catalog, and Close appears on the last page. With
    // three entries the first shows Next, the second Prev and Next, the third Prev and Close; a
    // single entry shows just Close.
    if (IsInTutorMode() || _firstTimeEnterEditorMode) {
        _setIndexRead(current);
        SetShown(backButton, false);
        const bool first = !_tutorIndexes.empty() && _tutorIndexes.front() == current;
        const bool last = !_tutorIndexes.empty() && _tutorIndexes.back() == current;
        SetShown(prevButton, !first);
        SetShown(nextButton, !last);
        SetShown(closeButton, !_firstOpen || last);
        return;
    }
    SetShown(backButton, true);
    const std::vector<Entry>& list = _navigationList();
    // An entry outside the list gets neither arrow. With 5 unlocked entries in a level, the last
    // has index 4, and 4 + 1 < 5 fails, so Next is hidden there.
    const auto it = std::find(list.begin(), list.end(), current);
    const auto index = it - list.begin();
    const auto bound = LevelManager::IsLevelMode()
                           ? static_cast<std::ptrdiff_t>(_allUnlockIndexes.size())
                           : static_cast<std::ptrdiff_t>(_sortedIndex2PageList.size());
    SetShown(prevButton, it != list.end() && index > 0);
    SetShown(nextButton, it != list.end() && index + 1 < bound);
    SetShown(closeButton, true);
}

void Handbook::OnPrevButton() {
    const std::vector<Entry>& list = _navigationList();
    const auto it = std::find(list.begin(), list.end(), _currIndex.Get());
    // The list does not wrap round, and an entry that is not in it does not move either.
    if (it == list.end() || it == list.begin()) return;
    _showPage(_currIndex.Get(), false);
    _currIndex = *(it - 1);
    _showPage(_currIndex.Get(), true);
    _refreshButtons();
}

void Handbook::OnNextButton() {
    const std::vector<Entry>& list = _navigationList();
    const auto it = std::find(list.begin(), list.end(), _currIndex.Get());
    if (it == list.end() || it + 1 == list.end()) return;
    // The same limit as in _refreshButtons, so a click cannot go further than the button's
    // visibility allows.
    if (!(LevelManager::IsLevelMode() || IsInTutorMode() || _firstTimeEnterEditorMode) &&
        it - list.begin() + 1 >= static_cast<std::ptrdiff_t>(_sortedIndex2PageList.size()))
        return;
    _showPage(_currIndex.Get(), false);
    _currIndex = *(it + 1);
    _showPage(_currIndex.Get(), true);
    // In the tutorial _refreshButtons records the page instead.
    if (LevelManager::IsLevelMode() && !IsInTutorMode()) _setIndexRead(_currIndex.Get());
    _refreshButtons();
}

void Handbook::OnBackButton() {
    _catalogMode();
}

void Handbook::OnClose() {
    // A level listed with no tutorial entries waits for its tutorial all the same.
    const bool listedWithoutEntries = _firstOpen && _unlockList.empty() && LevelManager::IsLevelMode() &&
                                      GameSceneManager::_inst && GameSceneManager::IsCurrentLevelHasTutor();
    // Both tests need _firstOpen still set, so the scene is told before the flags below are
    // cleared. Closing the manual later does not report the tutorial again.
    if (IsInTutorMode() || listedWithoutEntries) GameSceneManager::OnTutorFinished();
    _firstOpen = false;
    _firstTimeEnterEditorMode = false;
    // Raised before UpdateRedDot, which reads it. From now on opened pages can be recorded as
    // read.
    ++_openCount;
    UpdateRedDot();
}

}  // namespace TamselPuzzle
