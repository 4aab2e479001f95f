// Paging and searching the cloud tab of the free play browser in the real window, against the
// stand-in service: numbered page buttons, first/previous/last, a typed page number, and the search
// row's text, author switch and search button, all by SDL events.
#include "OnlineWindowFixture.h"
#include "levels/Global.h"
#include "online/FreePlayCloudSide.h"
#include "online/PageBar.h"

namespace TamselPuzzle {
namespace {

class CloudBrowseWindow : public OnlineWindow {
  protected:
    static bool Settled() {
        return CloudMapManager::Inst && !NetworkMessagePanel::Waiting &&
               CloudMapManager::Inst->PendingThumbnails() == 0 &&
               !CloudMapManager::Inst->_thumbListById.empty();
    }
    static std::set<std::string> Listed() {
        std::set<std::string> titles;
        for (const auto& [id, item] : CloudMapManager::Inst->_itemListById) titles.insert(item.mapTitle);
        return titles;
    }
    static PageBar* Bar() { return Under("Cloud Content", "Page Bar")->GetComponentInChildren<PageBar>(); }
    // Clicks a widget of the cloud tab and waits for the page it asks for.
    void ClickAndWait(const std::string& name, int page) {
        Click(Under("Cloud Content", name));
        ASSERT_TRUE(RunUntil([page] { return Settled() && Bar()->_currentPageNumber == page; })) << name;
    }
    void Press(SDL_Keycode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            SdlEvents::Key(key, true);
            Frames(1);
            SdlEvents::Key(key, false);
            Frames(1);
        }
    }
};

TEST_F(CloudBrowseWindow, PageByNumbersAndSearchByTextAndAuthor) {
    engine::LogCapture log;
    engine::SceneManager::LoadNow("Title_SmallScreen");
    Frames(3);
    Global::Inst->settings.cloudMapPerPage = 2;
    RegisterAndLogin("pagerp01", "Pager");
    for (int i = 0; i < 8; ++i) UploadMap("Loop " + std::to_string(i));
    TamselGame::user.Logout();
    RegisterAndLogin("builder1", "Builder");
    UploadMap("Oak bridge");

    Click(Under(TitleMainMenu::kViewName, "Free Play"));
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(Bar()->_pageNumber, 5);
    // Page 1 of 5: the window shows 2 and 3 as buttons 3 and 4; 3 opens its page.
    ClickAndWait("Page Button 4", 2);
    EXPECT_TRUE(Under("Cloud Content", "Page Button 1")->activeSelf());  // page 2
    EXPECT_FALSE(Under("Cloud Content", "Up Dots")->activeSelf());
    ClickAndWait("Last Page", 4);
    ClickAndWait("Previous Page", 3);
    ClickAndWait("First Page", 0);
    ClickAndWait("Next Page", 1);
    Click(Under("Cloud Content", "Page Number"));
    Press(SDLK_BACKSPACE);
    Type("5");
    Press(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([] { return Settled() && Bar()->_currentPageNumber == 4; }));

    Click(Under("Cloud Content", "Search Field"));
    Type("bridge");
    Press(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([] { return Settled() && CloudMapManager::_totalMapCount == 1; }));
    EXPECT_EQ(Listed(), (std::set<std::string>{"Oak bridge"}));
    EXPECT_EQ(Bar()->_currentPageNumber, 0);

    Click(Under("Cloud Content", "By Author Name"));
    Click(Under("Cloud Content", "Search Field"));
    Press(SDLK_BACKSPACE, 6);
    Type("Pager");
    Click(Under("Cloud Content", "Search"));
    ASSERT_TRUE(RunUntil([] { return Settled() && CloudMapManager::_totalMapCount == 8; }));
    EXPECT_TRUE(FreePlayCloudSide::searchByAuthor);
    EXPECT_EQ(FreePlayCloudSide::searchText, "Pager");
    EXPECT_EQ(Bar()->_pageNumber, 4);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace TamselPuzzle
