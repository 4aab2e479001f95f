// The cloud browser and the cloud panels against the stand-in service: pages of own maps with their
// thumbnails, selection, like, bookmark, report, play and save, the finish panel's result, and
// thumbnail fetches that stop with their page.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "engine/data/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Views.h"
#include "levels/LevelManager.h"
#include "online/AccountMapPanel.h"
#include "online/CloudFinishPanel.h"
#include "online/CloudMainMenu.h"
#include "online/CloudMapManager.h"
#include "online/CloudMapThumb.h"
#include "online/FreePlayCloudSide.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineScene.h"
#include "online/TermText.h"
#include "ui/PanelLayout.h"
#include "ui/SceneViews.h"

namespace TamselPuzzle {
namespace {

TEST(CloudFinish, PassRateIsTheIntegerPartOfPassesPerPlay) {
    // The fraction is cut, not rounded: 3 of 8 is 37.5 percent and must show as 37, not 38.
    EXPECT_EQ(CloudFinishPanel::PassRate(3, 8), "37%");
    EXPECT_EQ(CloudFinishPanel::PassRate(8, 8), "100%");
    EXPECT_EQ(CloudFinishPanel::PassRate(0, 5), "0%");
    // Zero plays must give 0% even when a pass is counted, since there is nothing to divide by.
    EXPECT_EQ(CloudFinishPanel::PassRate(1, 0), "0%");
}

// Fixture for the browser tests. It records the name of each relayed UI event in events, so that a
// test can look for one afterwards.
class CloudBrowser : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::UiEvents::SetRelay([this](const std::string& name) { events.push_back(name); });
        OnlineScreens(true);
    }
    void TearDown() override {
        // The relay captured this fixture, so it has to go before the fixture does; a later event
        // would otherwise append to a destroyed vector.
        engine::UiEvents::Reset();
        // A map left over here would satisfy the next wait for LoadedMapData at once, before that
        // test had loaded anything.
        CloudMapManager::LoadedMapData.reset();
        CloudMapManager::CurrentMapData = {};
        ServiceTest::TearDown();
    }
    // Opens the own-maps panel and waits for its first page with every thumbnail.
    void OpenOwnMaps(std::size_t expected) {
        AccountMapPanel::ShowView(false);
        ASSERT_TRUE(RunUntil([&] {
            // The list fills before the pictures arrive, so the count alone is not enough: tests
            // that read the screenshot cache also need the pending fetches to reach zero.
            return CloudMapManager::Inst->_thumbListById.size() == expected &&
                   CloudMapManager::Inst->PendingThumbnails() == 0;
        }));
    }
    // While a list reloads, an id may have no thumbnail, so a wait that spans a reload tests the
    // pointer before using it, as the rename below does.
    CloudMapThumb* Thumb(const std::string& id) { return CloudMapManager::Inst->_thumbListById[id].Get(); }
    std::vector<std::string> events;
};

TEST_F(CloudBrowser, OwnMapsPageWithThumbnailsSelectLikeBookmarkAndReport) {
    RegisterAndLogin("maker01", "password1", "Maker");
    const std::string a = Upload("First"), b = Upload("Second");
    OpenOwnMaps(2);
    EXPECT_EQ(CloudMapManager::_totalMapCount, 2);
    EXPECT_EQ(CloudMapManager::GetTotalPage(), 1);
    // _pageNumber is the number of pages, not the current one: two maps fit on one page, so it is
    // 1 and the last-page button is hidden.
    EXPECT_EQ(AccountMapPanel::Inst->pageBar->_pageNumber, 1);
    EXPECT_FALSE(AccountMapPanel::Inst->pageBar->buttonLastPage->gameObject()->activeSelf());
    ASSERT_TRUE(CloudMapManager::_screenshotCache.count(a));
    EXPECT_EQ(Thumb(a)->mapImage->texture, CloudMapManager::_screenshotCache[a].asset);
    EXPECT_EQ(Thumb(a)->mapLabel->text, "First");

    // Selection goes through the toggle, as a click would. The like, bookmark, report and rename
    // calls below take no id and act on SelectedMapId, so map a must stay selected until map b is
    // toggled.
    Thumb(a)->toggle->SetIsOn(true);
    EXPECT_EQ(CloudMapManager::SelectedMapId, a);
    EXPECT_EQ(AccountMapPanel::Inst->titleInput->text(), "First");
    EXPECT_FALSE(AccountMapPanel::Inst->placeholder->activeSelf());

    CloudMapManager::Inst->OnTitleClickLike();
    // The flag on the list item turns true only some frames after the click, so the label is read
    // after this wait.
    ASSERT_TRUE(RunUntil([&] { return CloudMapManager::Inst->_itemListById[a].whetherStar; }));
    EXPECT_EQ(Thumb(a)->textLike->text, "1");
    CloudMapManager::Inst->OnTitleClickBookmark();
    ASSERT_TRUE(RunUntil([&] { return CloudMapManager::Inst->_itemListById[a].whetherFavorite; }));
    EXPECT_TRUE(Thumb(a)->iconBookmark->activeSelf());
    // Counting the row in the service shows that the bookmark was really stored and is not just a
    // flag in the client.
    EXPECT_EQ(service.CountRows("bookmarks"), 1);

    CloudMapManager::Inst->OnTitleClickReport();
    EXPECT_TRUE(engine::Views::IsVisible("General", CloudMapManager::kReportView));
    CloudMapManager::Inst->reportReason->SetText("looks copied");
    CloudMapManager::Inst->OnTitleClickConfirmReport();
    // The report view closes at once, without waiting for the answer. The success message comes
    // later, and only then is the stored reason read.
    EXPECT_FALSE(engine::Views::IsVisible("General", CloudMapManager::kReportView));
    ASSERT_TRUE(
        RunUntil([] { return NetworkMessagePanel::Title == TermText::Resolve("MSG/operation_successful"); }));
    EXPECT_EQ(service.LastReportReason(), "looks copied");

    // Renaming and removing an own map reload the list.
    AccountMapPanel::Inst->titleInput->SetText("Renamed");
    AccountMapPanel::Inst->OnClickModify();
    ASSERT_TRUE(RunUntil([&] { return Thumb(a) && Thumb(a)->mapLabel->text == "Renamed"; }));
    // Moves the selection from a to b, so the removal below takes b and leaves the renamed map as
    // the only one.
    Thumb(b)->toggle->SetIsOn(true);
    AccountMapPanel::Inst->OnClickRemoveMap();
    // Removal takes two steps: the first click only asks, and this confirmation sends the request.
    AccountMapPanel::OnClickConfirmRemoveMap();
    ASSERT_TRUE(RunUntil([&] { return CloudMapManager::Inst->_thumbListById.size() == 1; }));
    EXPECT_EQ(service.CountRows("maps"), 1);
}

TEST_F(CloudBrowser, PlayingASelectedMapDecodesItAndCountsThePlay) {
    RegisterAndLogin("maker02", "password1");
    const std::string id = Upload("Playable");
    OpenOwnMaps(1);
    Thumb(id)->toggle->SetIsOn(true);
    CloudMapManager::Inst->StartSelectedMap();
    ASSERT_TRUE(RunUntil([] { return CloudMapManager::LoadedMapData != nullptr; }));
    EXPECT_EQ(CloudMapManager::LoadedMapData->info_title, "Playable");
    EXPECT_EQ(CloudMapManager::CurrentMapData.mapId, id);
    Frames(2);
    EXPECT_NE(std::find(events.begin(), events.end(), "cloud mode"), events.end());
    // The play is counted by a request of its own whose end is not visible here, so the test
    // searches again until the service reports one play. Each check is a whole round trip, hence
    // the longer limit.
    ASSERT_TRUE(RunUntil(
        [&] {
            MapSearchForm f;
            auto out = Call<MapSearchSuccessResponse>(
                [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(f, ok, fail); });
            return out.ok && !out.ok->data.data.empty() && out.ok->data.data[0].playCount == 1;
        },
        30.0));
}

TEST_F(CloudBrowser, ThumbnailFetchesStopWhenTheirPageGoesAway) {
    RegisterAndLogin("maker03", "password1");
    const std::string id = Upload("Slow picture");
    // Holds back this one picture for 800 ms, long enough to destroy the manager while the fetch
    // is still open.
    standin::Fault slow;
    slow.route = "files/thumbs/" + id;
    slow.delayMs = 800;
    service.AddFault(slow);
    AccountMapPanel::ShowView(false);
    // The fetch must be under way before the manager is destroyed, or the test would prove
    // nothing.
    ASSERT_TRUE(RunUntil([] { return CloudMapManager::Inst->PendingThumbnails() == 1; }));
    // The manager goes with its scene while the picture is on its way.
    engine::GameObject::Destroy(CloudMapManager::Inst->gameObject());
    Frames(1);
    EXPECT_EQ(CloudMapManager::Inst, nullptr);
    // 900 ms is longer than the 800 ms delay, so a picture that was still wanted would have
    // arrived by now. The frames after it give such a late answer the chance to reach the cache,
    // which must stay empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    Frames(5);
    EXPECT_TRUE(CloudMapManager::_screenshotCache.empty());
    EXPECT_EQ(engine::Http::Pending(), 0u);
}

TEST_F(CloudBrowser, FreePlayCloudAndBookmarkTabsPageAndSort) {
    RegisterAndLogin("maker05", "password1", "Prolific");
    std::vector<std::string> ids;
    // Seventeen maps make one full page of 16 and a second page with a single map.
    for (int i = 0; i < 17; ++i) ids.push_back(Upload("Map " + std::to_string(i)));
    auto* canvas = engine::GameObject::Find("Canvas");
    auto* area =
        PanelLayout::Element(canvas, "Cloud Area", {0.f, 1.f}, {0.f, 0.f}, {1000.f, 700.f})->gameObject();
    auto* holder =
        PanelLayout::Element(canvas, "Cloud Bar", {0.f, 0.f}, {0.f, 0.f}, {600.f, 60.f})->gameObject();
    // Builds a wait condition for n listed thumbnails with no request in progress. Pictures may
    // still be loading, as these checks do not need them.
    auto settled = [](std::size_t n) {
        return [n] {
            return CloudMapManager::Inst->_thumbListById.size() == n && !NetworkMessagePanel::Waiting;
        };
    };

    FreePlayCloudSide::Open("cloud", area, holder);
    EXPECT_EQ(FreePlayCloudSide::_cloudMapSortOrder, MapSearchSortOrder::Trend);
    ASSERT_TRUE(RunUntil(settled(16)));
    auto* bar = holder->GetComponentInChildren<PageBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->_pageNumber, 2);
    bar->OnClickNextPage();
    ASSERT_TRUE(RunUntil(settled(1)));
    // The current page is counted from 0 but shown from 1, so index 1 reads as "2".
    EXPECT_EQ(bar->_currentPageNumber, 1);
    EXPECT_EQ(bar->currentPageNumber->text(), "2");
    FreePlayCloudSide::OnCloudMapSortChanged(1);  // latest first
    // Going from one thumbnail back to 16 shows that a new sort order returns to the first page.
    ASSERT_TRUE(RunUntil(settled(16)));
    EXPECT_TRUE(CloudMapManager::Inst->_thumbListById.count(ids.back()));

    // Latest first puts ids[16] down to ids[1] on this page and leaves out only ids[0], so ids[3]
    // has a thumbnail to select.
    Thumb(ids[3])->toggle->SetIsOn(true);
    CloudMapManager::Inst->OnTitleClickBookmark();
    ASSERT_TRUE(RunUntil([] {
        // An empty mapId means that the lookup found no real record, so it must be ruled out
        // before the flag counts.
        return !CloudMapManager::Inst->_itemListById[CloudMapManager::SelectedMapId].mapId.empty() &&
               CloudMapManager::Inst->_itemListById[CloudMapManager::SelectedMapId].whetherFavorite;
    }));
    FreePlayCloudSide::Open("bookmark", area, holder);
    EXPECT_EQ(FreePlayCloudSide::_cloudMapSortOrder, MapSearchSortOrder::BookmarkTime);
    ASSERT_TRUE(RunUntil(settled(1)));
    // Taking the bookmark away in the bookmark tab reloads it without the map.
    Thumb(ids[3])->toggle->SetIsOn(true);
    // The same call that added the bookmark takes it away when the map already has one.
    CloudMapManager::Inst->OnTitleClickBookmark();
    ASSERT_TRUE(RunUntil([] {
        return CloudMapManager::Inst->_thumbListById.empty() && CloudMapManager::_totalMapCount == 0;
    }));
}

TEST_F(CloudBrowser, NotLoggedInAPageRequestAsksForALogin) {
    AccountMapPanel::ShowView(false);
    // One frame is enough because the message does not depend on an answer from the service.
    Frames(1);
    EXPECT_EQ(NetworkMessagePanel::Text, TermText::Resolve("MSG/please_log_in"));
}

// Fixture for the panels around a single level. It puts Difficult back to -1, the value that
// stands for no vote.
class CloudLevelPanels : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        OnlineScreens(false);
    }
    void TearDown() override {
        CloudMapManager::CurrentMapData = {};
        LevelManager::Difficult = -1;
        ServiceTest::TearDown();
    }
};

TEST_F(CloudLevelPanels, FinishSendsTheResultOnlyWithAVoteAndLikesReachBothPanels) {
    RegisterAndLogin("maker04", "password1");
    const std::string id = Upload("Level");
    MapSearchForm f;
    auto found = Call<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(f, ok, fail); });
    ASSERT_TRUE(found.ok);
    // Both panels take their map from CurrentMapData, so it has to be set before either is shown.
    CloudMapManager::CurrentMapData = found.ok->data.data.front();
    // 187 seconds are 3 times 60 plus 7, which the panel shows as 3:07.
    LevelManager::FinishTime = 187;

    CloudFinishPanel::ShowView(false);
    Frames(1);
    EXPECT_EQ(LevelManager::Difficult, -1);
    EXPECT_EQ(CloudFinishPanel::Inst->passTime->text, "3:07");
    CloudFinishPanel::UploadScore();
    // Gives a request sent by mistake the time to reach the service before the rows are counted.
    Frames(10);
    EXPECT_EQ(service.CountRows("passes"), 0) << "no vote, no result";
    // The first toggle has index 0 and still counts as a vote, which is why no vote is -1 and not
    // 0.
    CloudFinishPanel::Inst->difficultScore->OnToggleDifficult(0);
    CloudFinishPanel::UploadScore();
    ASSERT_TRUE(RunUntil([&] { return service.CountRows("passes") == 1; }));

    CloudMainMenu::ShowView(false);
    Frames(1);
    EXPECT_EQ(CloudMainMenu::Inst->mapTitle->text, "Level");
    CloudMainMenu::Inst->OnClickLike();
    ASSERT_TRUE(RunUntil([] { return CloudMapManager::CurrentMapData.whetherStar; }));
    // The like was given in the main menu, yet the button goes dead on the finish panel too,
    // because both stand for the same current map. A map can be liked only once from here.
    EXPECT_FALSE(CloudMainMenu::Inst->cloudMapButtonsUI->likeButton->interactable);
    EXPECT_FALSE(CloudFinishPanel::Inst->cloudMapButtonsUI->likeButton->interactable);
    CloudMainMenu::Inst->OnClickBookmark();
    ASSERT_TRUE(RunUntil([] { return CloudMapManager::CurrentMapData.whetherFavorite; }));
    EXPECT_TRUE(CloudFinishPanel::Inst->cloudMapButtonsUI->bookmarkChecked->activeSelf());
}

}  // namespace
}  // namespace TamselPuzzle
