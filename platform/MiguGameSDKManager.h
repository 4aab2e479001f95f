// The bridge to the desktop store's SDK, a native library loaded at run time: start-up, one callback
// for its six events, the event pump every tenth frame, each event's record copied out on the SDK's
// thread and handled on the main thread, the store's own anti-addiction instructions (tips are
// logged, an exit instruction ends the game), and the release.
//
//   auto* sdk = MiguGameSDKManager::Instance();
//   if (sdk->LoadAndInitializeSDK()) sdk->OnAntiAddictionLeftTime.Add([](auto& r) { ... });
//
// Without the library file start-up fails with a log line and the game goes on. The library's path
// is the build setting `desktopStoreLibraryPath`, else the assets' Plugins/x86_64/MiguGameSDK64.dll.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/core/Component.h"
#include "platform/MiguSdkEvent.h"
#include "platform/MiguSdkRecords.h"

namespace TamselPuzzle {

class MiguGameSDKManager : public engine::Component {
  public:
    static constexpr const char* DLL_NAME = "MiguGameSDK64.dll";

    enum MIGU_EVENT_ID : int32_t {
        kEventCoreStateChanged = 1,
        kEventPlayerGetPlayerInfo = 1000,
        kEventUserGetUserInfo = 2000,
        kEventAntiAddictionBegin = 3000,
        kEventAntiAddictionQueryGameLeftTimeResult = 3001,
        kEventAntiAddictionCustomizeActions = 3002,
    };
    enum MgSDKResult : int32_t {
        kSuccess = 0,
        kFailure = 1,
        kErrorGameMsgServerLoadFail = 10001,
        kErrorGameMsgServerConnectFail = 10002,
        kErrorGameMsgServerException = 10003,
        kErrorGameMsgServerInvalidData = 10004,
        kErrorGameMsgServerInvalidType = 10005,
        kErrorGameMsgServerSendMsgFail = 10006,
        kErrorAntiAddictionQueryTimeFail = 20001,
        kErrorAntiAddictionCloudGameNoNeedQuery = 20002,
        kErrorAntiAddictionQueryTimeException = 20003,
    };
    static constexpr int32_t kCoreStateGameExitByAntiAddiction = 30;
    static constexpr int kPumpFrames = 10;

    using MgSDKEventDelegate = void (*)(int32_t eventId, void* record);

    MiguSdkEvent<MiguCoreStateChanged> OnCoreStateChanged;
    MiguSdkEvent<MgSDKEventGetPlayerInfo> OnPlayerGetInfo;
    MiguSdkEvent<MgSDKUserInfoData> OnUserGetInfo;
    MiguSdkEvent<MgSDKAntiAddictionQueryLeftTimeResult> OnAntiAddictionLeftTime;
    MiguSdkEvent<MgSDKAntiAddictionCustomizeActions> OnAntiAddictionActions;
    MiguSdkEvent<MgSDKAntiAddictionBeginEvent> OnAntiAddictionBegin;

    static MiguGameSDKManager* Instance();
    static MiguGameSDKManager* Existing() { return _instance; }

    bool IsInitialized() const { return initialized_; }
    bool LoadAndInitializeSDK();
    void FinalizeSDK();
    int32_t AsyncGetPlayerInfo();
    int32_t AsyncGetUserInfo(const std::string& miguUserId, const std::string& userData);
    int32_t AsyncQueryGameAntiAddictLeftTime();
    void SafeQueryAntiAddictLeftTime();
    std::future<void> DelayAndExecute(int delayMilliseconds);
    void Wrapper_AsyncQueryGameAntiAddictLeftTimeTest();

    // The library file the bridge loads.
    static std::filesystem::path LibraryPath();
    // The native callback: copies the record on the calling thread, queues the rest to the main thread.
    static void StaticOnMgSDKEvent(int32_t eventId, void* record);
    void OnMgSDKEvent(int32_t eventId, const void* record);

    // Frames since the last pump.
    int frameCounter() const { return _frameCounter; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool _loadSDKLibrary();
    bool _initializeSDK();
    void _registerEventCallback();
    void* _symbol(const char* name);
    // A module function: the module from its accessor, the function by name, called; 1 on any failure.
    int32_t _callModule(void* (*accessor)(void*), const char* function, const char* errorPrefix,
                        const std::function<int32_t(void* module, void* entry)>& call);
    void _handleCoreState(const MiguCoreStateChanged& r);
    void _handleActions(const MgSDKAntiAddictionCustomizeActions& r);
    static void ShowAntiAddictionTips(const std::string& title, const std::string& content,
                                      int durationSeconds);
    static void ShowExitDialog(const std::string& title, const std::string& message);

    static inline std::atomic<MiguGameSDKManager*> _instance{nullptr};
    static inline MgSDKEventDelegate _eventCallback = nullptr;
    void* library_ = nullptr;
    void* _factoryPtr = nullptr;
    void* (*_getAntiAddictionHelper)(void*) = nullptr;
    void* (*_getPlayerModule)(void*) = nullptr;
    void* (*_getUserModule)(void*) = nullptr;
    int32_t (*_asyncQueryGameAntiAddictLeftTime)(void*) = nullptr;
    int32_t (*_asyncGetMgPlayerInfo)(void*) = nullptr;
    int32_t (*_asyncGetUserInfo)(void*, const char*, const char*) = nullptr;
    int _frameCounter = 0;
    bool initialized_ = false;
};

}  // namespace TamselPuzzle
