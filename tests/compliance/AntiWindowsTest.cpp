// The kit's windows and their manager: opening, closing and the back action of each window, the
// current window and the dark layer, missing templates, the privacy text's blocks and the pay notices.
#include "ComplianceFixture.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/antiaddiction/AddictionPrivacyWindow.h"
#include "platform/antiaddiction/AddictionRegisterWindow.h"
#include "platform/antiaddiction/AgeTipWindow.h"
#include "platform/antiaddiction/AntiDarkModal.h"
#include "platform/antiaddiction/AntiMessageBoard.h"
#include "platform/antiaddiction/AntiTemplates.h"
#include "platform/antiaddiction/PrivacyDetailWindow.h"

namespace OrvelGame::AntiAddiction {
namespace {

using WT = AddictionWarningWindow::WarningType;

// Drives the windows through their manager, AntiGUIControl, starting with nothing shown. SetUp
// stores the registration before Start, so that Start already finds a registered adult. Tests open
// windows by name or by a window's own Open, then read the manager's shared state: the shown list,
// the current window and the dark layer bound to it. Closing a window only deactivates its object,
// so tests go on using a pointer they took while it was open. The remaining tests check text
// splitting, payment texts and the message board's timing.
class WindowsTest : public ComplianceTest {
  protected:
    void SetUp() override {
        ComplianceTest::SetUp();
        Registered("1990-01-01");  // an adult: the start opens nothing
        Start();
    }
};

TEST_F(WindowsTest, EachWindowOpensClosesAndAnswersTheBackAction) {
    struct Case {
        const char* name;
        // False for the windows that ask for a decision, consent or registration: there the back
        // action must leave the window showing.
        bool backCloses;
    };
    const Case cases[] = {
        {AddictionPrivacyWindow::WINDOW_NAME, false},
        {PrivacyDetailWindow::WINDOW_NAME, true},
        {AddictionRegisterWindow::WINDOW_NAME, false},
        {AddictionWarningWindow::WINDOW_NAME, true},
        {AgeTipWindow::WINDOW_NAME, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(AntiGUIControl::OpenWindow(c.name)) << c.name;
        AntiWindow* w = AntiGUIControl::CurrentWindow();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->screenName, c.name);
        EXPECT_TRUE(w->gameObject()->activeSelf());
        EXPECT_TRUE(AntiAddictionSystem::IsBusy());
        // The dark layer is shared by the windows, so it has to be bound again to each one as it
        // opens.
        EXPECT_EQ(AntiGUIControl::DarkModal()->bindWindow.Get(), w) << c.name;
        EXPECT_EQ(w->modalAlpha, 0.3f);
        w->BackScreen();
        EXPECT_EQ(AntiGUIControl::IsWindowShow(c.name), !c.backCloses) << c.name;
        // For the rows where the back action has already closed the window, this is a second
        // close, and the state checked below must come out the same.
        AntiGUIControl::CloseWindow(c.name);
        EXPECT_FALSE(w->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(w->isClosed);
        EXPECT_FALSE(AntiGUIControl::DarkModal()->gameObject()->activeSelf()) << c.name;
    }
    EXPECT_FALSE(AntiAddictionSystem::IsBusy());
    // Refusing consent and cancelling registration quit the game; the back action of those windows
    // must not do the same.
    EXPECT_FALSE(eng->QuitRequested());
}

TEST_F(WindowsTest, EscapeIsTheBackActionOfTheCurrentWindow) {
    AddictionPrivacyWindow::Open();
    AgeTipWindow::Open();
    // Press and release each get a frame of their own, so that the second call is a new key press
    // and not a key still held.
    auto escape = [this] {
        engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Escape, true));
        Frames(1);
        engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Escape, false));
        Frames(1);
    };
    // The age tip was opened last and is current, so it takes the first Escape. That leaves the
    // privacy window current for the second.
    escape();
    EXPECT_FALSE(AntiGUIControl::IsWindowShow(AgeTipWindow::WINDOW_NAME));
    escape();
    EXPECT_TRUE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::WINDOW_NAME))
        << "consent needs a choice";
}

TEST_F(WindowsTest, CurrentWindowAndDarkLayerFollowTheShownList) {
    int changes = 0;
    AntiGUIControl::On_WindowChangeHandle.push_back([&] { ++changes; });
    AgeTipWindow::Open();
    AddictionPrivacyWindow::Open();
    AntiWindow* age = AntiGUIControl::GetWindow(AgeTipWindow::WINDOW_NAME);
    AntiWindow* privacy = AntiGUIControl::GetWindow(AddictionPrivacyWindow::WINDOW_NAME);
    AntiDarkModal* dark = AntiGUIControl::DarkModal();
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), AddictionPrivacyWindow::WINDOW_NAME);
    // Later siblings draw on top, so one index below the privacy window puts the layer over the
    // age tip and under the privacy window.
    EXPECT_EQ(dark->transform()->GetSiblingIndex() + 1, privacy->transform()->GetSiblingIndex())
        << "directly below the newest modal window";

    // Opening a shown window raises it but changes neither the list nor the current window.
    changes = 0;
    AgeTipWindow::Open();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), AddictionPrivacyWindow::WINDOW_NAME);
    EXPECT_GT(age->transform()->GetSiblingIndex(), privacy->transform()->GetSiblingIndex());

    // Closing the older window keeps the current one, raises the event all the same.
    AntiGUIControl::CloseWindow(AgeTipWindow::WINDOW_NAME);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), AddictionPrivacyWindow::WINDOW_NAME);

    // A click on the dark layer reaches only the current window; the warning ignores it.
    AddictionWarningWindow::Open(WT::underAgeWarning);
    EXPECT_FALSE(AddictionWarningWindow::Open(WT::limitTime)) << "a second notice is dropped, not queued";
    EXPECT_EQ(WarningType(), static_cast<int>(WT::underAgeWarning));
    dark->OnClickDarkModal();
    EXPECT_TRUE(AntiGUIControl::IsWindowShow(AddictionWarningWindow::WINDOW_NAME));
    AntiGUIControl::CloseAllWindows();
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
    // With no window left the layer must go as well, or it would keep covering the screen.
    EXPECT_FALSE(dark->gameObject()->activeSelf());
}

TEST_F(WindowsTest, MissingTemplateIsAnErrorAndChangesNothing) {
    // The registry outlives the engine: a name of this run's own, so the test can run again.
    static int runs = 0;
    const std::string ghost = "Ghost" + std::to_string(++runs);
    // Registering does not look for the template, so this name is accepted and the lack of it
    // shows only on opening. The second registration of the same name is refused.
    AntiGUIControl::RegisterWindow({ghost, "NoSuchTemplate"});
    EXPECT_FALSE(AntiGUIControl::RegisterWindow({ghost, "Other"}));
    EXPECT_FALSE(AntiGUIControl::OpenWindow(ghost));
    EXPECT_TRUE(log.Contains("重复注册ScreenName：" + ghost));
    EXPECT_TRUE(log.Contains("未找到预制:Windows/NoSuchTemplate"));
    EXPECT_TRUE(AntiGUIControl::CurrentWindowList().empty());
    // The two errors are the repeated name and the template that was not found, both matched in
    // the log above.
    ExpectErrorsAndClear(2);
}

TEST_F(WindowsTest, PrivacyConsentNeedsTheTickAndRefusingQuits) {
    AddictionPrivacyWindow::Open();
    auto* w = dynamic_cast<AddictionPrivacyWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->agreeBtn->interactable);
    w->agreeToggle->SetIsOn(true);
    EXPECT_TRUE(w->agreeBtn->interactable);
    // A known false is saved first, because Reset below returns to the saved values. Without it,
    // consent saved earlier could make the check after Reset fail.
    AntiSaveDB::SetHasAgreePrivacy(false);
    AntiSaveDB::SaveNow();
    // The click goes through the event system, so the button's own wiring is tested and not just
    // the handler behind it.
    engine::EventSystem::ExecutePointerClick(w->agreeBtn->gameObject());
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::WINDOW_NAME));
    engine::Prefs::Reset();
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy()) << "consent is written, not saved, until the next save";

    AddictionPrivacyWindow::Open();
    // w is the window from the first showing, opened again. Its tick was on when it closed, so
    // opening must clear it.
    EXPECT_FALSE(w->agreeToggle->isOn()) << "each showing starts unticked";
    w->OnDisagree();
    EXPECT_TRUE(eng->QuitRequested());
}

TEST_F(WindowsTest, PrivacyTextComesInBlocksOfTenThousandUtf16Units) {
    // Empty text gives no block at all, not one empty block.
    EXPECT_EQ(PrivacyDetailWindow::SplitUtf16Blocks("").size(), 0u);
    // 25000 units split into 10000, 10000 and 5000.
    const auto blocks = PrivacyDetailWindow::SplitUtf16Blocks(std::string(25000, 'a'));
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].size(), 10000u);
    EXPECT_EQ(blocks[2].size(), 5000u);
    // Chinese characters are one unit (three bytes); a character beyond the basic plane is two.
    std::string han;
    // 10001 characters take 30003 bytes. Counted in bytes they would need four blocks; counted in
    // units they need two, the second with a single character.
    for (int i = 0; i < 10001; ++i) han += "隐";
    const auto hanBlocks = PrivacyDetailWindow::SplitUtf16Blocks(han);
    ASSERT_EQ(hanBlocks.size(), 2u);
    EXPECT_EQ(PrivacyDetailWindow::Utf16Length(hanBlocks[0]), 10000u);
    // The emoji would take units 10000 and 10001, across the limit. The first block therefore
    // stops at 9999 and the emoji moves whole into the second.
    const auto pair = PrivacyDetailWindow::SplitUtf16Blocks(std::string(9999, 'a') + "😀b");
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(PrivacyDetailWindow::Utf16Length(pair[0]), 9999u) << "the pair is not cut";
    EXPECT_EQ(pair[1], "😀b");

    // Served text in blocks; an unreachable address falls back to the built-in text.
    server.server.Get("/Privacy/Privacy_CN.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(25000, 'p'), "text/plain");
    });
    PrivacyDetailWindow::Open();
    auto* w = dynamic_cast<PrivacyDetailWindow*>(AntiGUIControl::CurrentWindow());
    // The text arrives during later frames, so the test waits for its three blocks.
    FramesUntil(*eng, [w] { return w->Blocks().size() == 3; });
    EXPECT_EQ(w->Blocks().size(), 3u);
    AntiGUIControl::CloseWindow(PrivacyDetailWindow::WINDOW_NAME);
    Configure({{"privacyUrl", "http://www.example.invalid/Privacy/Privacy_CN.txt"}});
    PrivacyDetailWindow::Open();
    FramesUntil(*eng, [this] { return log.Contains("隐私协议读取失败:"); });
    Frames(2);
    // One block, not four: the blocks of the first showing are replaced. The assertion also guards
    // the access to the first block below.
    ASSERT_EQ(w->Blocks().size(), 1u);
    EXPECT_NE(w->Blocks()[0]->text.find("Privacy terms of the play-time rules"), std::string::npos);
}

TEST_F(WindowsTest, PayNoticesDescribeTheRangeAndTheCap) {
    struct Case {
        // The range includes minAge and excludes maxAge. The cap counts hundredths of a yuan, and
        // the text drops the fraction: 5050 is shown as 50.
        int minAge, maxAge, cap;
        WT type;
        const char* en;
        const char* zh;
    };
    // A cap of 99 is less than one yuan, and the first row's text then says that payments may not
    // be offered, without naming an amount.
    const Case cases[] = {
        {0, 8, 99, WT::limitPayMonth, "users under 8 may not be offered in-game payments.",
         "未满8周岁的用户不得提供游戏充值服务。"},
        {8, 16, 5050, WT::limitPayMonth,
         "users aged 8 to under 16 may pay at most 50 yuan per month in total.",
         "8周岁以上未满16周岁的用户，每月充值金额累计不得超过50元人民币。"},
        {8, 16, 5050, WT::limitPayOnce, "may pay at most 50 yuan at a time.",
         "8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币。"},
    };
    for (const Case& c : cases) {
        // Both caps get the same value, so the row's type alone decides whether the text speaks of
        // a month or of a single payment.
        Configure({{"paySetting",
                    {{"limitSettings",
                      {{{"minAge", c.minAge},
                        {"maxAge", c.maxAge},
                        {"limitMoneyOnce", c.cap},
                        {"limitMoneyMonth", c.cap}}}}}}});
        // The text describes the limit for the player's own age, so the birthday is picked to fall
        // in the row's range.
        AntiSaveDB::SetBirthDay(c.minAge == 0 ? "2020-01-01" : "2014-01-01");
        engine::Localization::SetLanguage("en");
        // English is matched by a part of the text; the Chinese text below is compared whole, with
        // the opening sentence that its rows share.
        EXPECT_NE(AddictionWarningWindow::ContentFor(static_cast<int>(c.type)).find(c.en), std::string::npos)
            << AddictionWarningWindow::ContentFor(static_cast<int>(c.type));
        engine::Localization::SetLanguage("zh");
        EXPECT_EQ(AddictionWarningWindow::ContentFor(static_cast<int>(c.type)),
                  std::string("为保护未成年人身心健康成长，根据相关政策要求，") + c.zh);
    }
    // The language is shared by the whole process, and other tests look for English texts.
    engine::Localization::SetLanguage("en");
}

TEST_F(WindowsTest, MessageBoardFadesInWaitsOnTheGameClockAndGoes) {
    AntiMessageBoard* board =
        AntiMessageBoard::ShowMessage("hello", AntiMessageBoard::MessageBoardType::Error);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->bgImg->color, board->errorColor);
    engine::Time::timeScale = 0.f;
    // 300 frames are 5 s of real time, well over the 2 s wait, so a wait on unscaled time would
    // have ended by now.
    Frames(5 * 60);
    EXPECT_FALSE(board->IsDestroying()) << "the 2 s wait does not run while the game is paused";
    engine::Time::timeScale = 1.f;
    // 130 frames are about 2.17 s and carry the board past its wait. The 40 frames after them give
    // it time to disappear.
    Frames(2 * 60 + 10);
    Frames(40);
    // The board may be destroyed by now, so the test counts the boards under the UI layer and
    // leaves the old pointer alone.
    EXPECT_EQ(
        AntiAddictionSystem::Instance()->AntiUILayer()->GetComponentsInChildren<AntiMessageBoard>().size(),
        0u);
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
