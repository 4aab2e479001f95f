// The play-time rules: ages and allowances, the curfew, the warnings at start and at the ticks, forced
// exit, the day roll-over and the game clock that counts play time.
#include "ComplianceFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AddictionPrivacyWindow.h"
#include "platform/antiaddiction/AddictionRegisterWindow.h"
#include "platform/antiaddiction/AntiClock.h"

namespace OrvelGame::AntiAddiction {
namespace {

using WT = AddictionWarningWindow::WarningType;

// Ages count completed years, so someone born on 2019-12-24 is still 6 on 2026-12-23, a day before
// turning 7.
TEST_F(ComplianceTest, AgeBandsGiveTheirAllowancesAndPayCaps) {
    struct Case {
        const char* birthday;
        bool holiday;
        int age;
        bool adult;
        int allowSeconds;
        int onceCap;
        int monthCap;
    };
    // Today is 2026-12-23; the shipped pay ranges are 0-8 (no payments), 8-16 and 16-18.
    const Case cases[] = {
        {"2019-12-24", false, 6, false, 90 * 60, 0, 0},
        {"2014-12-23", false, 12, false, 90 * 60, 5000, 20000},
        {"2014-12-23", true, 12, false, 180 * 60, 5000, 20000},
        {"2009-12-24", false, 16, false, 90 * 60, 10000, 40000},
        {"2008-12-24", false, 17, false, 90 * 60, 10000, 40000},  // the 18th birthday is tomorrow
        {"2008-12-23", false, 18, true, 0, -1, -1},
        {"1990-01-01", true, 36, true, 0, -1, -1},
        {"bad-date", false, -1, false, 90 * 60, -1, -1},  // unreadable: never an adult
    };
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    for (const Case& c : cases) {
        AntiSaveDB::SetBirthDay(c.birthday);
        system->isHoliday = c.holiday;
        EXPECT_EQ(system->CurrentAge(), c.age) << c.birthday;
        EXPECT_EQ(system->IsAdult(), c.adult) << c.birthday;
        EXPECT_EQ(system->AllowPlaySeconds(), c.allowSeconds) << c.birthday;
        EXPECT_EQ(system->CurrentLimitPayAmountOnce(), c.onceCap) << c.birthday;
        EXPECT_EQ(system->CurrentLimitPayAmountMonth(), c.monthCap) << c.birthday;
    }
    // The record still has the unreadable birthday of the last case, so the guest allowance of 60
    // minutes is shown not to depend on an age.
    AntiSaveDB::SetIsGuest(true);
    EXPECT_EQ(system->AllowPlaySeconds(), 60 * 60);
    EXPECT_FALSE(system->IsAdult());
    // 3541 of 3600 seconds are used; the 59 seconds left are rounded up to one minute.
    AntiSaveDB::SetGuestPlaySeconds(59 * 60 + 1);
    EXPECT_EQ(system->RemainMinutes(), 1) << "a part of a minute counts whole";
}

TEST_F(ComplianceTest, CurfewHoldsOutsideTheEveningHourOfWeekendsAndHolidays) {
    struct Case {
        int day;  // December 2026: 23 Wednesday, 25 Friday, 26 Saturday, 27 Sunday
        int hour, minute;
        bool holiday;
        bool guest;
        bool curfew;
    };
    // On the weekend 20:30 and 20:59 are open but 21:00 is not, so the hour's end is exclusive. A
    // holiday opens the same hour on a Wednesday, and a guest has no curfew even on a Wednesday
    // morning.
    const Case cases[] = {
        {23, 20, 30, false, false, true}, {26, 20, 30, false, false, false}, {26, 21, 0, false, false, true},
        {25, 19, 59, false, false, true}, {27, 20, 59, false, false, false}, {23, 20, 15, true, false, false},
        {23, 10, 0, false, true, false},
    };
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    for (const Case& c : cases) {
        SetClock(2026, 12, c.day, c.hour, c.minute);
        Registered("2014-01-01");
        // Set after Registered, so that the case's own flag is the last one written.
        AntiSaveDB::SetIsGuest(c.guest);
        system->isHoliday = c.holiday;
        EXPECT_EQ(system->IsInLimitTime(), c.curfew) << c.day << " " << c.hour << ":" << c.minute;
    }
}

TEST_F(ComplianceTest, MinorStartingOnAWeekdayGetsTheCurfewNoticeAndClosingItQuits) {
    Registered("2014-01-01");
    Start();
    EXPECT_EQ(WarningType(), static_cast<int>(WT::limitTime));
    // Showing the notice must not quit by itself; the request comes only when the player closes
    // it.
    EXPECT_FALSE(eng->QuitRequested());
    AntiGUIControl::CloseWindow(AddictionWarningWindow::WINDOW_NAME);
    EXPECT_TRUE(eng->QuitRequested());
    EXPECT_TRUE(log.Contains("关闭游戏"));
}

TEST_F(ComplianceTest, MinorPlaysInTheEveningHourUntilTheTickAtNineOpensTheCurfew) {
    SetClock(2026, 12, 26, 20, 30);
    Registered("2014-01-01");
    AntiAddictionSystem* system = Start();
    EXPECT_EQ(WarningType(), static_cast<int>(WT::warning)) << "the notice of the rules, not the curfew";
    AntiGUIControl::CloseWindow(AddictionWarningWindow::WINDOW_NAME);
    EXPECT_TRUE(Shown().empty()) << "a registered minor is not asked to register again";
    EXPECT_FALSE(eng->QuitRequested());

    // 905 frames of 1/60 s make about 15.08 s, just enough for one tick, which adds 15 whole
    // seconds.
    Frames(15 * 60 + 5);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 15) << "one tick after more than 15 s, the fraction dropped";
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-12-26");
    EXPECT_TRUE(Shown().empty());

    SetClock(2026, 12, 26, 21, 0);
    // Moving the clock alone opens nothing, as the curfew is looked at on a tick; 16 more seconds
    // of frames are enough to reach the next one.
    Frames(16 * 60);
    EXPECT_EQ(WarningType(), static_cast<int>(WT::limitTime));
    AntiGUIControl::CloseWindow(AddictionWarningWindow::WINDOW_NAME);
    EXPECT_TRUE(eng->QuitRequested());
    // Two ticks make about 30 seconds, and played minutes are rounded down, unlike the remaining
    // minutes, which are rounded up.
    EXPECT_EQ(system->PlayedMinutes(), 0);
}

TEST_F(ComplianceTest, UnregisteredStartShowsTheNoticeThenRegistrationAndAsksForConsent) {
    Start();
    // The list runs from the bottom window to the top one, so the second entry is the one the
    // player sees first.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], AddictionWarningWindow::WINDOW_NAME);
    EXPECT_EQ(Shown()[1], AddictionPrivacyWindow::WINDOW_NAME) << "consent on top";
    AntiGUIControl::CloseWindow(AddictionPrivacyWindow::WINDOW_NAME);
    AntiGUIControl::CloseWindow(AddictionWarningWindow::WINDOW_NAME);
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    // 20 seconds are more than one tick, so a count that ignored registration would show up here.
    Frames(20 * 60);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0) << "unregistered players are not counted";
}

TEST_F(ComplianceTest, GuestIsWarnedOfTheAllowanceNeverCurfewedAndCountedAcrossDays) {
    AntiAddictionSystem* system = Start();
    AntiGUIControl::CloseAllWindows();
    // Registration opens once the first windows are closed, so it is closed by its own name before
    // the guest is registered.
    AntiGUIControl::CloseWindow(AddictionRegisterWindow::WINDOW_NAME);
    system->Internal_RegisterGuestSuccess(false);
    EXPECT_EQ(WarningType(), static_cast<int>(WT::guestWarning));
    auto* w = dynamic_cast<AddictionWarningWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->contentText->text.find("60 minutes"), std::string::npos) << w->contentText->text;
    AntiGUIControl::CloseWindow(AddictionWarningWindow::WINDOW_NAME);
    EXPECT_FALSE(eng->QuitRequested());

    // Each stretch of 16 seconds holds one tick of 15, with the date changed between them. The sum
    // of 30 shows that the first stretch was kept.
    Frames(16 * 60);
    SetClock(2026, 12, 24, 10, 0);
    Frames(16 * 60);
    EXPECT_EQ(AntiSaveDB::GuestPlaySeconds(), 30) << "guest time is never reset by the day roll-over";
    EXPECT_TRUE(Shown().empty()) << "no curfew for guests";
}

TEST_F(ComplianceTest, DayRollOverComparesTheDayOfMonthAndNeverGoesBack) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    struct Case {
        const char* playDay;
        int month, day;
        bool reset;
    };
    // Without a stored day the time is reset. Otherwise the day of the month must differ and the
    // date must not lie before the stored one: January 5 to February 5 fails the first condition,
    // January 6 back to January 5 the second.
    const Case cases[] = {
        {"", 1, 5, true},
        {"2026-01-05", 2, 5, false},  // same day of another month: kept
        {"2026-01-05", 1, 6, true},
        {"2026-01-06", 1, 5, false},  // the clock set back a day grants no fresh allowance
    };
    for (const Case& c : cases) {
        SetClock(2026, c.month, c.day, 10, 0);
        AntiSaveDB::SetPlayDay(c.playDay);
        // Written anew for each case, since a reset in an earlier one leaves 0 and would hide
        // whether the time was kept.
        AntiSaveDB::SetPlaySeconds(3000);
        system->CheckDay();
        EXPECT_EQ(AntiSaveDB::PlaySeconds(), c.reset ? 0 : 3000)
            << c.playDay << " -> " << c.month << "/" << c.day;
    }
    // The last case, with the clock set back, also has to leave a log line saying that the play
    // time is not cleared.
    EXPECT_TRUE(log.Contains("游玩时长不清零"));
}

TEST_F(ComplianceTest, PlayTimeCountsTheGameClockNotTheWallClock) {
    SetClock(2026, 12, 26, 20, 0);
    Registered("2014-01-01");
    Start();
    AntiGUIControl::CloseAllWindows();
    // The wall clock jumping back changes nothing of what was played.
    Frames(16 * 60);
    const int played = AntiSaveDB::PlaySeconds();
    EXPECT_EQ(played, 15);
    SetClock(2026, 12, 26, 20, 1);
    engine::Time::timeScale = 10.f;  // a tenfold game speed counts ten times as fast
    // 120 frames are 2 seconds of real time but 20 seconds of game time, enough for another tick
    // of 15. The check allows more, as the time left over from the first stretch may count as
    // well.
    Frames(2 * 60);
    EXPECT_GE(AntiSaveDB::PlaySeconds(), played + 15);
    // The time scale is static and would speed up the tests that follow.
    engine::Time::timeScale = 1.f;
}

TEST_F(ComplianceTest, TheServiceDateReplacesTheDeviceClockOnceItAnswers) {
    // Removes the fixed test clock, so that AntiClock has to rely on the device until the
    // service's date arrives.
    TamselPuzzle::PlatformManager::LocalTime = nullptr;
    AntiClock::Reset();
    {
        std::lock_guard lock(mutex);
        // 12:30 GMT is still December 26 in zones from UTC-12 to UTC+11, so the expected date
        // hardly depends on the zone. Weekday 6 below is Saturday, as tm_wday counts from Sunday
        // as 0.
        holidayDate = "Sat, 26 Dec 2026 12:30:00 GMT";
    }
    EXPECT_FALSE(AntiClock::IsAnchoredToService());
    Start();
    EXPECT_TRUE(AntiClock::IsAnchoredToService());
    EXPECT_EQ(AntiUtil::FormatDate(AntiClock::Today()), "2026-12-26");
    EXPECT_EQ(AntiClock::Now().tm_wday, 6);
}

TEST_F(ComplianceTest, PayGateRefusesGuestsAndCapsMinors) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    EXPECT_TRUE(system->CheckPayAvailable(100)) << "before the start";
    SetClock(2026, 12, 26, 20, 10);
    Registered("2014-01-01");  // 12: 50 yuan at a time, 200 a month
    Start();
    AntiGUIControl::CloseAllWindows();
    EXPECT_TRUE(system->CheckPayAvailable(5000));
    // One unit above the cap for a single payment; exactly 5000 is still allowed.
    EXPECT_FALSE(system->CheckPayAvailable(5001));
    EXPECT_EQ(WarningType(), static_cast<int>(WT::limitPayOnce));
    AntiGUIControl::CloseAllWindows();
    // Checking a payment does not book it, only RecordPayAmount does. Three payments make 15000 of
    // the monthly 20000, which leaves 5000. The fourth uses up the month, so even an amount of 1
    // is refused, now with the monthly warning.
    for (int i = 0; i < 3; ++i) system->RecordPayAmount(5000);
    EXPECT_TRUE(system->CheckPayAvailable(5000));
    EXPECT_EQ(system->RemainPayAmount(), 5000);
    system->RecordPayAmount(5000);
    EXPECT_FALSE(system->CheckPayAvailable(1));
    EXPECT_EQ(WarningType(), static_cast<int>(WT::limitPayMonth));
    AntiGUIControl::CloseAllWindows();
    AntiSaveDB::SetIsGuest(true);
    EXPECT_FALSE(system->CheckPayAvailable(1));
    EXPECT_TRUE(Shown().empty()) << "a guest's refusal opens nothing";
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
