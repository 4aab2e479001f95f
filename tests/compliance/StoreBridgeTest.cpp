// The desktop store bridge against a stand-in SDK library built with the tests: start-up and its
// failure paths, the pump every tenth frame, each event's record decoded on the SDK's thread and
// handled on the main thread, the store's anti-addiction instructions, and the release.
#include <dlfcn.h>

#include <cstring>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/MainThread.h"
#include "engine/data/Assets.h"
#include "engine/data/Paths.h"
#include "platform/MiguGameSDKManager.h"
#include "platform/PlatformManager.h"

namespace TamselPuzzle {
namespace {

// The test's own handle on the library that the bridge loads. Opening the same file twice gives
// one loaded object with one set of statics, so events queued here reach the bridge's callbacks
// and the counters show what the bridge did. The handle also keeps the library loaded after the
// bridge has released it.
struct Sdk {
    void* handle = dlopen(TEST_STORE_SDK, RTLD_NOW);
    // F must match the C function's signature exactly, since dlsym returns an untyped address.
    template <typename F>
    F Fn(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    void Reset() const { Fn<void (*)()>("TestSdk_Reset")(); }
    // The library copies the bytes, so a temporary record may be passed. An empty vector becomes a
    // null record, and events beyond 32 waiting ones are dropped.
    void Queue(int32_t id, const std::vector<std::uint8_t>& bytes) const {
        Fn<void (*)(int32_t, const void*, size_t)>("TestSdk_Queue")(id, bytes.data(), bytes.size());
    }
    // Joins the SDK's thread before returning, so by then every callback has run. It does not
    // raise FireCount, which counts only the pump's calls.
    void FireOnThread() const { Fn<void (*)()>("TestSdk_FireOnThread")(); }
    int FireCount() const { return Fn<int (*)()>("TestSdk_FireCount")(); }
    int CallbackCount() const { return Fn<int (*)()>("TestSdk_CallbackCount")(); }
    ~Sdk() {
        if (handle) dlclose(handle);
    }
};

// A packed record of `size` zero bytes with fields written at their offsets.
struct Record {
    explicit Record(std::size_t size) : bytes(size, 0) {}
    // Writes the value low byte first at any alignment: 10004 (0x2714) becomes 14 27 00 00. The
    // cast to unsigned lets negative values shift cleanly, so -5 becomes FB FF FF FF.
    Record& Int(std::size_t offset, int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        return *this;
    }
    // Adds no terminator: the record's zero fill ends a shorter text, and one as long as its field
    // runs up to the next. The text must fit within the record, as nothing is checked here.
    Record& Text(std::size_t offset, const std::string& s) {
        std::memcpy(bytes.data() + offset, s.data(), s.size());
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

class StoreBridgeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(sdk.handle, nullptr) << dlerror();
        // The library's statics can outlive a test, so waiting events, callbacks and counters are
        // cleared before each one.
        sdk.Reset();
    }
    void TearDown() override {
        // The engine goes before the log is checked, so errors from its shutdown count too. Tests
        // that provoke errors must take them off with ExpectErrorsAndClear first.
        eng.reset();
        engine::Assets::ClearOverrides();
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
    }
    // The path goes into the JSON as it is, so it must hold nothing that needs escaping. The
    // settings are in place before the platform component is added.
    MiguGameSDKManager* Bridge(const std::string& libraryPath) {
        engine::Assets::SetOverride(BuildSettings::kAssetName,
                                    "{\"desktopStoreLibraryPath\": \"" + libraryPath + "\"}");
        engine::GameObject::Create("Platform")->AddComponent<PlatformManager>();
        return MiguGameSDKManager::Instance();
    }
    Sdk sdk;
};

TEST_F(StoreBridgeTest, WithoutTheLibraryStartUpFailsAndTheGameGoesOn) {
    // With no path in the settings, the bridge falls back to the default one checked below.
    engine::Assets::SetOverride(BuildSettings::kAssetName, "{}");
    engine::GameObject::Create("Platform")->AddComponent<PlatformManager>();
    MiguGameSDKManager* bridge = MiguGameSDKManager::Instance();
    EXPECT_FALSE(bridge->LoadAndInitializeSDK());
    EXPECT_FALSE(bridge->IsInitialized());
    const std::string expected = (std::filesystem::path("Plugins") / "x86_64" / "MiguGameSDK64.dll").string();
    EXPECT_TRUE(log.Contains("DLL 文件不存在: ")) << log.Errors();
    EXPECT_TRUE(log.Errors().find(expected) != std::string::npos) << log.Errors();
    ExpectErrorsAndClear(1);
    // Frames after the failed start show that the game loop runs on without the library; the
    // queries then return a failure code.
    Frames(30);
    EXPECT_EQ(bridge->AsyncGetPlayerInfo(), MiguGameSDKManager::kFailure);
    EXPECT_EQ(bridge->AsyncQueryGameAntiAddictLeftTime(), MiguGameSDKManager::kFailure);
}

TEST_F(StoreBridgeTest, AFileThatIsNoLibraryFailsAtInitialisation) {
    // A file that exists gets past the missing-file check, so the start fails one step later and
    // logs two errors instead of one.
    MiguGameSDKManager* bridge = Bridge(engine::Paths::AssetsDir().string() + "/settings/BuildSettings.json");
    EXPECT_FALSE(bridge->LoadAndInitializeSDK());
    EXPECT_TRUE(log.Contains("MGSDK_Initialize 失败: "));
    EXPECT_TRUE(log.Contains("SDK 初始化失败"));
    ExpectErrorsAndClear(2);
}

TEST_F(StoreBridgeTest, StartsOnceRegistersSixEventsAndPumpsEveryTenthFrame) {
    MiguGameSDKManager* bridge = Bridge(TEST_STORE_SDK);
    Frames(10);
    EXPECT_EQ(sdk.FireCount(), 0) << "nothing pumped before the start";
    ASSERT_TRUE(bridge->LoadAndInitializeSDK());
    EXPECT_EQ(sdk.CallbackCount(), 6);
    EXPECT_TRUE(bridge->LoadAndInitializeSDK());
    EXPECT_TRUE(log.Contains("SDK 已初始化"));
    EXPECT_EQ(sdk.CallbackCount(), 6) << "a second start calls nothing";
    // Nine frames bring no pump and the tenth brings the first; twenty more add two, which makes
    // 3. After the release the count stays there.
    Frames(9);
    EXPECT_EQ(sdk.FireCount(), 0);
    Frames(1);
    EXPECT_EQ(sdk.FireCount(), 1);
    Frames(20);
    EXPECT_EQ(sdk.FireCount(), 3);
    bridge->FinalizeSDK();
    EXPECT_FALSE(bridge->IsInitialized());
    EXPECT_EQ(sdk.CallbackCount(), 0);
    Frames(20);
    EXPECT_EQ(sdk.FireCount(), 3);
}

TEST_F(StoreBridgeTest, RecordsFromTheSdkThreadAreDecodedAndRaisedOnTheMainThread) {
    MiguGameSDKManager* bridge = Bridge(TEST_STORE_SDK);
    ASSERT_TRUE(bridge->LoadAndInitializeSDK());
    MgSDKEventGetPlayerInfo player;
    MgSDKUserInfoData user;
    MgSDKAntiAddictionBeginEvent begin;
    MgSDKAntiAddictionQueryLeftTimeResult left;
    std::vector<int32_t> states;
    bridge->OnPlayerGetInfo.Add([&](const auto& r) { player = r; });
    bridge->OnUserGetInfo.Add([&](const auto& r) { user = r; });
    bridge->OnAntiAddictionBegin.Add([&](const auto& r) { begin = r; });
    bridge->OnAntiAddictionLeftTime.Add([&](const auto& r) { left = r; });
    bridge->OnCoreStateChanged.Add([&](const auto& r) { states.push_back(r.state); });

    // Text fields filled to their last byte have no NUL: the field's full width is the text.
    sdk.Queue(1000, Record(324)
                        .Text(0, "user-1")
                        .Int(128, 0)
                        .Text(132, "channel")
                        .Text(196, std::string(128, 'd'))
                        .bytes);
    // The fields follow without gaps: the nickname at 260 has 64 bytes, the address at 324 has
    // 256, and the level at 580 ends the 584 bytes. The non-zero result at 128 does not keep the
    // event from being raised with its data.
    sdk.Queue(2000, Record(584)
                        .Text(0, "user-2")
                        .Int(128, 10004)
                        .Text(132, "user-2")
                        .Text(260, "昵称")
                        .Text(324, "https://a/b.png")
                        .Int(580, 7)
                        .bytes);
    sdk.Queue(3000, Record(644).Text(0, "user-3").Int(128, 1).Text(132, "未成年人").bytes);
    sdk.Queue(3001, Record(136).Text(0, "user-4").Int(128, 0).Int(132, -5).bytes);
    sdk.Queue(1, Record(136).Text(0, "user-5").Int(128, 12).Int(132, 0).bytes);
    sdk.Queue(1, {});  // a null record: nothing at all
    sdk.Queue(4242, Record(4).bytes);
    sdk.FireOnThread();
    EXPECT_EQ(player.user_id, "") << "nothing is handled before the main thread's turn";
    EXPECT_GT(engine::MainThread::PendingCount(), 0u);
    Frames(1);

    EXPECT_EQ(player.user_id, "user-1");
    EXPECT_EQ(player.channel_code, "channel");
    // The field starts at 196 and its 128 bytes end the 324-byte record, so a search for a NUL
    // would run past the end.
    EXPECT_EQ(player.device_id, std::string(128, 'd'));
    EXPECT_EQ(user.result, MiguGameSDKManager::kErrorGameMsgServerInvalidData);
    EXPECT_EQ(user.user_info.nickname, "昵称");
    EXPECT_EQ(user.user_info.avatar_url, "https://a/b.png");
    EXPECT_EQ(user.user_info.level, 7);
    EXPECT_TRUE(begin.is_minor);
    EXPECT_EQ(begin.description, "未成年人");
    EXPECT_EQ(left.game_left_seconds, -5);
    // A single entry shows that the null record queued under the same id raised nothing.
    EXPECT_EQ(states, std::vector<int32_t>{12});
    EXPECT_TRUE(log.Contains("收到未知事件: 4242"));
    EXPECT_TRUE(log.Contains("[防沉迷提醒] 未成年人 (显示 10 秒)"));
    EXPECT_FALSE(eng->QuitRequested()) << "core states but 30 only raise the event";

    // The left-time query goes through the SDK and comes back as its event.
    bridge->SafeQueryAntiAddictLeftTime();
    // The answer has to wait for a tenth-frame pump and then for the main thread's turn, so the
    // loop runs frames with short sleeps, at most 200 times. The user id tells it from the earlier
    // left-time event of user-4.
    for (int i = 0; i < 200 && left.user_id != "left-time-user"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
    }
    EXPECT_EQ(left.game_left_seconds, 3600);
}

TEST_F(StoreBridgeTest, AntiAddictionActionsTipAndExitUpToTenSlots) {
    MiguGameSDKManager* bridge = Bridge(TEST_STORE_SDK);
    ASSERT_TRUE(bridge->LoadAndInitializeSDK());
    int raised = 0;
    bridge->OnAntiAddictionActions.Add([&](const auto&) { ++raised; });
    Record actions(7124);
    // The record claims 12 slots but has room for ten: 4 + 10 * 712 = 7124 bytes. Trusting the
    // count would read up to byte 8548.
    actions.Int(0, 12);
    for (int i = 0; i < 10; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i) * 712;
        // Within a slot the action is at 0, the title at 68, the body at 196 and a last number at
        // 708. For slot 9 that number lies at 7120 and ends the record.
        actions.Int(at, 1).Text(at + 68, "tip" + std::to_string(i)).Text(at + 196, "body").Int(at + 708, i);
    }
    sdk.Queue(3002, actions.bytes);
    sdk.FireOnThread();
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log.Count("(显示 "), 10) << "slots beyond the tenth are never read";
    EXPECT_FALSE(eng->QuitRequested());

    Record exit(7124);
    // Action 2 in the only slot logs its body and asks the game to quit, where action 1 above only
    // showed tips.
    exit.Int(0, 1).Int(4, 2).Text(4 + 196, "请下线");
    sdk.Queue(3002, exit.bytes);
    sdk.FireOnThread();
    Frames(1);
    EXPECT_TRUE(log.Contains("防沉迷提示: 请下线"));
    EXPECT_TRUE(eng->QuitRequested());
}

TEST_F(StoreBridgeTest, CoreStateThirtyEndsTheGame) {
    MiguGameSDKManager* bridge = Bridge(TEST_STORE_SDK);
    ASSERT_TRUE(bridge->LoadAndInitializeSDK());
    // This event goes through the bridge's own pump instead of the SDK's thread, and is still
    // handled only on a later main-thread turn.
    sdk.Queue(1, Record(136).Int(128, MiguGameSDKManager::kCoreStateGameExitByAntiAddiction).bytes);
    Frames(10);  // the pump on the tenth frame delivers it, the next frame handles it
    Frames(1);
    EXPECT_TRUE(log.Contains("SDK 要求退出游戏"));
    EXPECT_TRUE(log.Contains("提示: 游戏需要退出"));
    EXPECT_TRUE(eng->QuitRequested());
}

}  // namespace
}  // namespace TamselPuzzle
