// Fixture for the anti-addiction kit: a headless engine, a fresh data folder, a fixed local clock,
// the settings asset pointed at a loopback service (holiday and identity queries), and helpers that
// start the system and read its windows.
#pragma once

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "engine/core/MainThread.h"
#include "engine/data/Assets.h"
#include "engine/data/DataTestSupport.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "platform/PlatformManager.h"
#include "platform/antiaddiction/AddictionWarningWindow.h"
#include "platform/antiaddiction/AntiAddictionKit.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiClock.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiSaveDB.h"
#include "platform/antiaddiction/AntiSetting.h"

namespace OrvelGame::AntiAddiction {

class ComplianceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataDir(data.path());
        TamselPuzzle::PlatformManager::RunningPlatformOverride = TamselPuzzle::BuildTargetPlatform::Linux;
        SetClock(2026, 12, 23, 10, 0);  // a Wednesday morning
        TamselPuzzle::PlatformManager::LocalTime = [this] { return clock; };
        server.server.Get("/isHoliday", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            if (!holidayDate.empty()) res.set_header("Date", holidayDate);
            res.set_content(holidayBody, "text/plain");
        });
        Configure();
        AntiAddictionKit::OnLoad();
    }
    void TearDown() override {
        eng.reset();
        engine::Assets::ClearOverrides();
        engine::MainThread::Clear();
        TamselPuzzle::PlatformManager::LocalTime = nullptr;
        TamselPuzzle::PlatformManager::RunningPlatformOverride.reset();
        OrvelGame::AntiAddiction::AntiClock::Reset();
        engine::Paths::SetDataDir({});
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
    }

    // A new engine, an empty preferences file and cleared state for the next case of a table.
    void Fresh() {
        std::filesystem::remove(engine::Prefs::FilePath());
        TearDown();
        log.Clear();
        SetUp();
    }

    // The settings asset: the shipped one with the loopback addresses and `extra` members on top.
    void Configure(const nlohmann::json& extra = nlohmann::json::object()) {
        auto shipped = nlohmann::json::parse(*engine::Assets::LoadText(AntiSetting::kAssetName));
        shipped["isHolidayUrl"] = server.Url("/isHoliday");
        shipped["isRealIdUrl"] = server.Url("/VerifyIdcard");
        shipped["privacyUrl"] = server.Url("/Privacy/Privacy_CN.txt");
        for (auto it = extra.begin(); it != extra.end(); ++it) shipped[it.key()] = it.value();
        engine::Assets::SetOverride(AntiSetting::kAssetName, shipped.dump());
        AntiSetting::Unload();
    }

    void SetClock(int year, int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        std::mktime(&t);  // fills the weekday
        clock = t;
    }

    // A registered player born on that date.
    void Registered(const std::string& birthday) {
        AntiSaveDB::SetBirthDay(birthday);
        AntiSaveDB::SetIsGuest(false);
        AntiSaveDB::SetHasAgreePrivacy(true);
    }

    AntiAddictionSystem* Start() {
        AntiAddictionSystem* system = AntiAddictionSystem::Instance();
        system->StartSystem();
        // The delayed check a second later, then the holiday answer (asked only for non-adults).
        Frames(70);
        FramesUntil(*eng, [system] { return system->hasRequestHoliday || system->IsAdult(); });
        return system;
    }

    std::vector<std::string> Shown() const { return AntiGUIControl::CurrentWindowList(); }
    int WarningType() const {
        auto* w = dynamic_cast<AddictionWarningWindow*>(
            AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME));
        return w && w->isOpened ? w->_currentProperty.warningType : -1;
    }

    engine::testing::ScratchDir data;
    LoopbackServer server;
    std::tm clock{};
    std::mutex mutex;
    std::string holidayBody = "0";
    std::string holidayDate;  // the answer's Date header; empty: none set
};

}  // namespace OrvelGame::AntiAddiction
