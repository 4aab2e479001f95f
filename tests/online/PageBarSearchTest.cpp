// The cloud lists' page bar (its window of numbered pages, its buttons and page field) and the free
// play browser's search row against the stand-in service.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "ServiceFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "online/CloudMapManager.h"
#include "online/FreePlayCloudSide.h"
#include "online/NetworkMessagePanel.h"
#include "online/PageBar.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {
namespace {

// Checks the page bar first from a table of window positions, then through clicks and typed
// numbers, and after that runs the search row through both browser tabs. The page tests build a
// bar on a bare canvas and read the outcome from CloudMapManager's static page and total, which
// every test must therefore start with at zero. The search tests register players and upload maps,
// open a tab, wait until requests and thumbnails are done, and compare the listed titles. The
// search text and its author switch are shared by the tabs, so the steps of that test build on
// each other.
class PageBarTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* holder =
            PanelLayout::Element(canvas, "Holder", {0.5f, 0.f}, {0.f, 0.f}, {800.f, 60.f})->gameObject();
        bar = PageBar::Build(holder, PageBarType::Cloud);
        CloudMapManager::CurrentPage = 0;
        CloudMapManager::_totalMapCount = 0;
    }
    // The page and the total are static and outlive the engine, so they are zeroed again before it
    // goes, or a later test would begin on this one's page.
    void TearDown() override {
        CloudMapManager::CurrentPage = 0;
        CloudMapManager::_totalMapCount = 0;
        EngineTest::TearDown();
    }
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeSelf(); }
    // The numbers of the middle buttons on show, the current one in brackets.
    std::string Middle() const {
        std::string out;
        for (const auto& b : bar->midButtonList) {
            // The list also holds buttons that are not on show; leaving them out makes the string
            // match what a player sees.
            if (!Shown(b)) continue;
            PageIndexButton* page = PageBar::IndexOf(b.Get());
            const std::string number = page->normalNumberLabel->text;
            // The index counts from 0 and the label from 1, so the button labelled 3 must have
            // index 2.
            EXPECT_EQ(page->index + 1, std::stoi(number)) << "a button's page is its number";
            out +=
                (out.empty() ? "" : " ") + (page->selectedImage->activeSelf() ? "[" + number + "]" : number);
        }
        return out;
    }
    PageBar* bar = nullptr;
};

TEST_F(PageBarTest, TheWindowOfPagesRoundTheCurrentOne) {
    struct Case {
        int page;  // from 0
        int total;
        const char* middle;
        bool upDots, downDots, last, firstSelected, lastSelected;
    };
    // The middle buttons reach two pages to each side of the current one but leave out the first
    // and last page, which have their own buttons. Index 3 of 20 is page 4, so 2 to 6 show; index
    // 4 shows 3 to 7, and now page 2 is skipped, so the upper dots appear. With 0 or 1 pages the
    // last button is hidden, yet for a single page it still counts as selected.
    const Case cases[] = {
        {0, 0, "", false, false, false, true, false},
        {0, 1, "", false, false, false, true, true},
        {0, 2, "", false, false, true, true, false},
        {1, 2, "", false, false, true, false, true},
        {0, 4, "2 3", false, false, true, true, false},
        {1, 4, "[2] 3", false, false, true, false, false},
        {3, 4, "2 3", false, false, true, false, true},
        {0, 20, "2 3", false, true, true, true, false},
        {3, 20, "2 3 [4] 5 6", false, true, true, false, false},
        {4, 20, "3 4 [5] 6 7", true, true, true, false, false},
        {14, 20, "13 14 [15] 16 17", true, true, true, false, false},
        {16, 20, "15 16 [17] 18 19", true, false, true, false, false},
        {19, 20, "18 19", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        bar->Setup(c.page, c.total);
        const std::string what = std::to_string(c.page + 1) + " of " + std::to_string(c.total);
        EXPECT_EQ(Middle(), c.middle) << what;
        EXPECT_EQ(bar->upDots->activeSelf(), c.upDots) << what;
        EXPECT_EQ(bar->downDots->activeSelf(), c.downDots) << what;
        EXPECT_TRUE(Shown(bar->buttonFirstPage)) << what;
        EXPECT_EQ(Shown(bar->buttonLastPage), c.last) << what;
        EXPECT_EQ(PageBar::IndexOf(bar->buttonFirstPage.Get())->selectedImage->activeSelf(), c.firstSelected)
            << what;
        EXPECT_EQ(PageBar::IndexOf(bar->buttonLastPage.Get())->selectedImage->activeSelf(), c.lastSelected)
            << what;
        // The last button's number is only checked when the button shows, that is from two pages
        // on.
        if (c.last) {
            EXPECT_EQ(PageBar::IndexOf(bar->buttonLastPage.Get())->normalNumberLabel->text,
                      std::to_string(c.total));
        }
        EXPECT_EQ(bar->currentPageNumber->text(), std::to_string(c.page + 1)) << what;
    }
}

TEST_F(PageBarTest, ButtonsAndTheFieldAskForPagesWithinTheList) {
    // The item total is made to agree with the 20 pages given to Setup, whatever the page size is.
    CloudMapManager::_totalMapCount = 20 * CloudMapManager::PerPage();
    bar->Setup(0, 20);
    bar->OnClickPrevPage();
    EXPECT_EQ(CloudMapManager::CurrentPage, 0) << "nothing before the first page";
    // The argument is not the page number: 4 leads to index 2, the page labelled 3.
    bar->OnClickPageButton(4);  // the button showing 3
    EXPECT_EQ(CloudMapManager::CurrentPage, 2);
    bar->OnClickLastPage();
    EXPECT_EQ(CloudMapManager::CurrentPage, 19);
    bar->OnClickNextPage();
    EXPECT_EQ(CloudMapManager::CurrentPage, 19) << "nothing after the last page";
    bar->OnClickFirstPage();
    EXPECT_EQ(CloudMapManager::CurrentPage, 0);

    bar->Setup(4, 20);
    // The typed number counts from 1, so "12" becomes index 11.
    bar->OnPageNumberEdited("12");
    EXPECT_EQ(CloudMapManager::CurrentPage, 11);
    // None of these is a plain whole number from 1 to 20: two are outside the list, and " 4" fails
    // for its leading space alone. Each must leave the page at index 4.
    for (const char* text : {"0", "21", "x", "", "3.5", "-2", " 4"}) {
        CloudMapManager::CurrentPage = 4;
        // The field gets the bad text first, so the check for "5" proves that the handler put the
        // current page back.
        bar->currentPageNumber->SetTextWithoutNotify(text);
        bar->OnPageNumberEdited(text);
        EXPECT_EQ(CloudMapManager::CurrentPage, 4) << text;
        EXPECT_EQ(bar->currentPageNumber->text(), "5") << text;
    }
    // A bar type the click cannot handle must throw rather than do nothing. This comes last
    // because the bar keeps the changed type.
    bar->type = static_cast<PageBarType>(3);
    EXPECT_THROW(bar->OnClickFirstPage(), std::out_of_range);
}

// The search row in the cloud and bookmark tabs of a browser-like holder.
class BrowserSearch : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        OnlineScreens(true);
        auto* canvas = engine::GameObject::Find("Canvas");
        // The area and the bar are siblings under one content object per tab, which is why the
        // helpers below go up one parent from the area to reach the whole tab.
        for (int i = 0; i < 2; ++i) {
            auto* content = PanelLayout::Cover(canvas, i == 0 ? "Cloud" : "Bookmark")->gameObject();
            areas[i] = PanelLayout::Element(content, "Area", {0.f, 0.f}, {0.f, 100.f}, {1000.f, 600.f})
                           ->gameObject();
            bars[i] =
                PanelLayout::Element(content, "Bar", {0.f, 0.f}, {0.f, 0.f}, {1000.f, 60.f})->gameObject();
        }
    }
    // Hides the other tab before showing and opening this one, so just one is active. A failed
    // wait ends only this helper, because ASSERT returns from the function it stands in.
    void Open(int tab) {
        areas[1 - tab]->transform()->parent()->gameObject()->SetActive(false);
        areas[tab]->transform()->parent()->gameObject()->SetActive(true);
        FreePlayCloudSide::Open(tab == 0 ? "cloud" : "bookmark", areas[tab], bars[tab]);
        ASSERT_TRUE(Settled());
    }
    // Both conditions are needed: the list's answer can be in while its thumbnails are still
    // loading.
    bool Settled() {
        return RunUntil(
            [] { return !NetworkMessagePanel::Waiting && CloudMapManager::Inst->PendingThumbnails() == 0; });
    }
    // A set ignores the order of the list and merges equal titles, so the maps of a test need
    // different names.
    std::set<std::string> Listed() {
        std::set<std::string> titles;
        for (const auto& [id, item] : CloudMapManager::Inst->_itemListById) titles.insert(item.mapTitle);
        return titles;
    }
    FreePlayCloudSide::SearchRow Row(int tab) {
        return FreePlayCloudSide::SearchWidgets(areas[tab]->transform()->parent()->gameObject());
    }
    engine::GameObject* areas[2]{};
    engine::GameObject* bars[2]{};
};

TEST_F(BrowserSearch, TextAndAuthorSwitchNarrowBothTabs) {
    // The word "bridge" is shared by maps of both players, so a search by name and one by author
    // give different sets.
    RegisterAndLogin("ferrous1", "password1", "Ferro");
    Upload("Iron bridge");
    Upload("Copper loop");
    TamselGame::user.Logout();
    RegisterAndLogin("woodsy01", "password1", "Woody");
    const std::string oak = Upload("Oak bridge");
    Open(0);
    EXPECT_EQ(Listed(), (std::set<std::string>{"Iron bridge", "Copper loop", "Oak bridge"}));
    EXPECT_TRUE(FreePlayCloudSide::CloudForm().search.empty()) << "an empty text sends no search";

    auto row = Row(0);
    // Ending the edit is enough to start the search; the button is not pressed here.
    row.cloudSearchInput->ActivateInputField();
    row.cloudSearchInput->SetText("bridge");
    row.cloudSearchInput->DeactivateInputField();  // as Return does
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Listed(), (std::set<std::string>{"Iron bridge", "Oak bridge"}));
    EXPECT_EQ(FreePlayCloudSide::CloudForm().searchType, MapSearchType::MapName);

    // Flipping the switch searches again at once with the text still in the field, now compared
    // with author names.
    row.byAuthorName->SetIsOn(true);
    EXPECT_FALSE(row.byMapName->isOn());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Listed().empty()) << "nobody is called bridge";
    row.cloudSearchInput->SetText("Ferro");
    engine::EventSystem::ExecutePointerClick(row.searchButton->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Listed(), (std::set<std::string>{"Iron bridge", "Copper loop"}));
    EXPECT_EQ(FreePlayCloudSide::CloudForm().searchType, MapSearchType::AuthorName);

    // The bookmark tab's row shows the same search and narrows the bookmarks with it.
    Call<SuccessResponse>(
        [&](auto ok, auto fail) { NetworkManager::ServiceModule.BookmarkMap(oak, true, ok, fail); });
    Open(1);
    // Text and switch carry over from the other tab. The only bookmark is Woody's map, so "Ferro"
    // lists nothing until the text changes.
    EXPECT_EQ(Row(1).cloudSearchInput->text(), "Ferro");
    EXPECT_TRUE(Row(1).byAuthorName->isOn());
    EXPECT_TRUE(Listed().empty());
    Row(1).cloudSearchInput->SetText("Woody");
    engine::EventSystem::ExecutePointerClick(Row(1).searchButton->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Listed(), (std::set<std::string>{"Oak bridge"}));
    EXPECT_TRUE(FreePlayCloudSide::IsBookmarkTab());
    // With the browser closed, a bookmark made in another list changes that list's entry.
    areas[1]->transform()->parent()->gameObject()->SetActive(false);
    // Nothing but the tab's visibility has changed since the last check, so the answer depends on
    // the tab being on show.
    EXPECT_FALSE(FreePlayCloudSide::IsBookmarkTab());
}

}  // namespace
}  // namespace TamselPuzzle
