// The anti-addiction record: its round trip through each kind of record file, the online record's
// JSON and its upload, and damaged or foreign records refused for the strictest default.
#include "ComplianceFixture.h"
#include "online/NetworkManager.h"
#include "online/ServiceConfig.h"
#include "online/TamselGame.h"
#include "platform/KitAntiAddictionSystem.h"
#include "platform/SorvanelNetAntiSaveFile.h"
#include "platform/antiaddiction/AntiDictionarySaveFile.h"
#include "platform/antiaddiction/AntiSaveFileForPlayerPrefs.h"

namespace OrvelGame::AntiAddiction {
namespace {

using TamselPuzzle::SorvanelNetAntiSaveFile;

// Sets the eight values that ExpectFullRecord reads back, so the two functions have to change
// together. The order of the calls matters too: the JSON test below expects the privacy flag to be
// the first new member.
void WriteFullRecord() {
    AntiSaveDB::SetHasAgreePrivacy(true);
    AntiSaveDB::SetBirthDay("2014-06-01");
    AntiSaveDB::SetPayAmount(1234);
    AntiSaveDB::SetPayMonth(12);
    AntiSaveDB::SetPlayDay("2026-12-23");
    AntiSaveDB::SetPlaySeconds(600);
    AntiSaveDB::SetGuestPlaySeconds(45);
    AntiSaveDB::SetIsGuest(false);
}

// `kind` names the record file in a failure message, as the same checks run for several files. The
// last check makes sure that values which read back correctly are not reported as damaged either.
void ExpectFullRecord(const char* kind) {
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy()) << kind;
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2014-06-01") << kind;
    EXPECT_EQ(AntiSaveDB::PayAmount(), 1234) << kind;
    EXPECT_EQ(AntiSaveDB::PayMonth(), 12) << kind;
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-12-23") << kind;
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 600) << kind;
    EXPECT_EQ(AntiSaveDB::GuestPlaySeconds(), 45) << kind;
    EXPECT_FALSE(AntiSaveDB::IsGuest()) << kind;
    EXPECT_TRUE(AntiSaveDB::DamagedEntries().empty()) << kind;
}

TEST_F(ComplianceTest, RecordRoundTripsThroughEachKindOfFile) {
    // The preferences store, through its file on disk.
    AntiSaveSystem::SetCustomSaveFile(nullptr);
    WriteFullRecord();
    // Saving has to come before the reset, so that the values read afterwards come from the file
    // and not from memory.
    AntiSaveDB::SaveNow();
    engine::Prefs::Reset();
    AntiSaveSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPlayerPrefs>());
    ExpectFullRecord("preferences");
    EXPECT_EQ(engine::Prefs::GetInt("Anti_PlaySeconds"), 600);

    // An account's preferences keys carry the account.
    AntiSaveSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPlayerPrefs>("7"));
    AntiSaveDB::SetPlaySeconds(9);
    EXPECT_EQ(engine::Prefs::GetInt("Anti_7_PlaySeconds"), 9);
    // The plain key still holds 600 after the account wrote 9, so the records of two players on
    // one device do not mix.
    EXPECT_EQ(engine::Prefs::GetInt("Anti_PlaySeconds"), 600);

    // In memory, numbers as decimal text read back tolerantly.
    auto dict = std::make_shared<AntiDictionarySaveFile>();
    AntiSaveSystem::SetCustomSaveFile(dict);
    WriteFullRecord();
    ExpectFullRecord("dictionary");
    // Surrounding spaces are ignored, so " 77 " reads 77. A text that is present but no number
    // gives 0, whereas an absent key gives the caller's default, here 5.
    dict->CacheValue("Anti_PayAmount", " 77 ");
    dict->CacheValue("Anti_PlaySeconds", "many");
    EXPECT_EQ(AntiSaveDB::PayAmount(), 77);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0) << "a text that is no number reads 0";
    EXPECT_EQ(AntiSaveSystem::GetInt("Absent", 5), 5);

    // The account's JSON text, members in the order they were first written.
    auto first = std::make_shared<SorvanelNetAntiSaveFile>(R"({"Anti_Other":"x","Anti_PlaySeconds":"1"})");
    AntiSaveSystem::SetCustomSaveFile(first);
    WriteFullRecord();
    const std::string json = first->ToJson();
    // A starts-with check. The unknown member Anti_Other survives, Anti_PlaySeconds changes from 1
    // to 600 in its old place, and new members follow in the order WriteFullRecord sets them.
    EXPECT_EQ(json.rfind(R"({"Anti_Other":"x","Anti_PlaySeconds":"600","Anti_HasAgreePrivacy":"1",)", 0), 0u)
        << json;
    AntiSaveSystem::SetCustomSaveFile(std::make_shared<SorvanelNetAntiSaveFile>(json));
    ExpectFullRecord("account");
}

// The system starts with an empty record and has to hold its uploads back until guest registration
// settles the flag. Only then may the record reach the server.
TEST_F(ComplianceTest, OnlineRecordUploadsOnlyOnceTheGuestFlagIsKnown) {
    std::vector<std::string> uploads;
    // The pattern takes a POST to any path, so an upload to a wrong address is caught and shown by
    // the path check below. The handler runs on a server thread, hence the lock around the list.
    server.server.Post(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            uploads.push_back(req.path + " " + req.body);
        }
        res.set_content(R"({"code":"200","message":"ok"})", "application/json");
    });
    engine::Assets::SetOverride(TamselPuzzle::ServiceConfig::kAssetName,
                                nlohmann::json{{"url", server.Url()}, {"projectName", "tamsel"}}.dump());
    // Drops a config loaded earlier, so that the next use reads the override with this server's
    // address.
    TamselPuzzle::ServiceConfig::Unload();
    TamselPuzzle::TamselGame::user.CurrentUserInfo = TamselPuzzle::UserInfoData{};

    TamselPuzzle::KitAntiAddictionSystem kit;
    kit.SetCustomSaveFile(std::string());  // a new player: no record yet
    EXPECT_TRUE(log.Contains("未认证过的状态"));
    AntiAddictionSystem* system = Start();
    EXPECT_TRUE(log.Contains("认证未完成，不上传(不包含 Anti_IsGuest 数据):"));
    AntiGUIControl::CloseAllWindows();
    // Closing the notice and the consent window opens the registration window, which the first
    // pass may leave standing.
    AntiGUIControl::CloseAllWindows();
    system->Internal_RegisterGuestSuccess(false);
    ASSERT_TRUE(FramesUntil(*eng, [&] {
        std::lock_guard lock(mutex);
        return !uploads.empty();
    }));
    {
        std::lock_guard lock(mutex);
        // The list holds the posts since before the start, so a count of one also shows that
        // nothing was sent ahead of the registration.
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(uploads[0].rfind("/tamsel/modifyAntiAddictionInfo ", 0), 0u) << uploads[0];
        const auto body = nlohmann::json::parse(uploads[0].substr(uploads[0].find(' ') + 1));
        // The record travels as JSON text inside a string member, not as a nested object. The pay
        // month is 12 because the test clock stands in December, and the guest flag is "1".
        EXPECT_EQ(body.value("antiAddictionInfo", ""),
                  R"({"Anti_PayMonth":"12","Anti_PayAmount":"0","Anti_IsGuest":"1"})");
    }
    FramesUntil(*eng, [&] { return log.Contains("上传认证成功：ok"); });
    // The quote and colon belong to the pattern: the hold-back message names Anti_IsGuest in plain
    // words and must not match, while the record's JSON would.
    EXPECT_FALSE(log.Contains("Anti_IsGuest\":")) << "the record text is never logged";
    // The user and the loaded config are static, so without this they would carry over into the
    // next test.
    TamselPuzzle::TamselGame::user.CurrentUserInfo.reset();
    TamselPuzzle::ServiceConfig::Unload();
}

TEST_F(ComplianceTest, DamagedOrForeignRecordsAreRefusedAndThePlayerMustRegister) {
    struct Case {
        const char* what;
        std::function<void()> write;  // sets up the record file in use
        const char* logLine;
    };
    // Two different refusals: kRefused is logged for a record that can be read but holds an
    // impossible value, kForeign for online text that is not a JSON object of string members.
    const char* kRefused = "防沉迷记录已损坏或无法识别";
    const char* kForeign = "账号上的防沉迷记录无法识别";
    auto online = [](std::string text) {
        // The text is captured by value because the closure runs later, in the loop, when the
        // argument of `online` is gone.
        return [text] { TamselPuzzle::KitAntiAddictionSystem().SetCustomSaveFile(text); };
    };
    // Most cases pair the damage with a birthday in 2000, which would make the player an adult of
    // 26. Keeping the readable half of such a record would lift the limits, so the record has to
    // be refused as a whole.
    const Case cases[] = {
        {"a count stored as text",
         [] {
             engine::Prefs::SetString("Anti_PlaySeconds", "lots");
             engine::Prefs::SetString("Anti_BirthDay", "2000-01-01");
         },
         kRefused},
        {"an impossible birthday", [] { engine::Prefs::SetString("Anti_BirthDay", "2014-13-40"); }, kRefused},
        {"a guest flag of 7",
         [] {
             engine::Prefs::SetString("Anti_BirthDay", "2000-01-01");
             engine::Prefs::SetInt("Anti_IsGuest", 7);
         },
         kRefused},
        {"a negative play time online", online(R"({"Anti_BirthDay":"2000-01-01","Anti_PlaySeconds":"-50"})"),
         kRefused},
        {"an online array", online("[1,2]"), kForeign},
        {"an online number member", online(R"({"Anti_BirthDay":20000101})"), kForeign},
        {"broken online text", online(R"({"Anti_BirthDay":"2000-)"), kForeign},
    };
    for (const Case& c : cases) {
        // The order counts: a clean state first, then the case's record, and only then the start
        // that reads it.
        Fresh();
        c.write();
        AntiAddictionSystem* system = Start();
        EXPECT_TRUE(log.Contains(c.logLine)) << c.what;
        EXPECT_FALSE(system->IsRegistered()) << c.what;
        EXPECT_EQ(WarningType(), static_cast<int>(AddictionWarningWindow::WarningType::warning)) << c.what;
        EXPECT_FALSE(log.Contains("2000-01-01")) << c.what << ": no record value in the log";
    }
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
