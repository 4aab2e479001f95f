// Logging in, browsing, selecting and liking cloud maps in the real window, against the stand-in service on a
// free loopback port, by clicks and typed text pushed into SDL's queue. Skipped when there is no display.
#include "OnlineWindowFixture.h"

namespace TamselPuzzle {
namespace {

TEST_F(OnlineWindow, LogInByClicksAndBrowseTheCloudMaps) {
    engine::LogCapture log;
    engine::SceneManager::LoadNow("Title_SmallScreen");
    Frames(3);
    Seed();
    ASSERT_FALSE(NetworkManager::IsLogin());

    Click(Under(NetAccountButtonPanel::kViewName, "Login"));
    ASSERT_TRUE(RunUntil([] { return NetworkLoginPanel::IsVisible(); }));
    Frames(2);
    Click(Under(NetworkLoginPanel::kViewName, "Account Field"));
    Type("windowp1");
    Click(Under(NetworkLoginPanel::kViewName, "Password Field"));
    Type("password1");
    EXPECT_EQ(NetworkLoginPanel::_inst->accountLoginUI->passwordInput->InputStr(), "password1");
    Click(Under(NetworkLoginPanel::kViewName, "Login Button"));
    ASSERT_TRUE(RunUntil([] { return NetworkManager::CurrentUserInfo.nickName == "Windy"; }));
    EXPECT_FALSE(NetworkLoginPanel::IsVisible());

    // The free play browser opens on its cloud tab once logged in.
    Click(Under(TitleMainMenu::kViewName, "Free Play"));
    ASSERT_TRUE(RunUntil([] {
        return CloudMapManager::Inst && CloudMapManager::Inst->_thumbListById.size() == 1 &&
               CloudMapManager::Inst->PendingThumbnails() == 0;
    }));
    const std::string id = CloudMapManager::Inst->_thumbListById.begin()->first;
    Click(Under(FreePlayPanel::kViewName, "Cloud Thumb " + id));
    EXPECT_EQ(CloudMapManager::SelectedMapId, id);
    EXPECT_EQ(FreePlayPanel::Inst->mapInfoPanel->titleField->text, "Window map");
    Click(Under("Cloud Content", "Like"));
    ASSERT_TRUE(RunUntil([&] { return CloudMapManager::Inst->_itemListById[id].whetherStar; }));
    EXPECT_FALSE(CloudMapManager::Inst->titleButtons->likeButton->interactable);
    Click(Under(FreePlayPanel::kViewName, "Close"));
    Frames(5);

    // The account button leads to the player's own maps.
    Click(Under(NetAccountButtonPanel::kViewName, "Account"));
    ASSERT_TRUE(RunUntil([] { return AccountManagePanel::IsVisible(); }));
    Click(Under(AccountManagePanel::kViewName, "Manage Maps"));
    ASSERT_TRUE(RunUntil([&] {
        return AccountMapPanel::IsVisible() && CloudMapManager::Inst->_thumbListById.size() == 1 &&
               CloudMapManager::Inst->PendingThumbnails() == 0 && !NetworkMessagePanel::Waiting;
    }));
    Click(Under(AccountMapPanel::kViewName, "Cloud Thumb " + id));
    EXPECT_EQ(AccountMapPanel::Inst->titleInput->text(), "Window map");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace TamselPuzzle
