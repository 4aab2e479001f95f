/*
 * Carries events from a native library, reached through symbols looked up by name, to handlers on
 * the main thread. LoadAndInitializeSDK opens the library, initialises it and registers one static
 * callback; after that Update regularly lets the SDK fire its events. OnMgSDKEvent copies a known
 * event's record at once and posts the copy to the main-thread queue, where the bridge is looked
 * up again before subscribers are raised. Two fields steer this: initialized_ gates the pump and
 * the release, and library_ has to stay open until FinalizeSDK has unregistered the callback.
 */
#include "platform/MiguGameSDKManager.h"

#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/data/Paths.h"
#include "platform/MiguRecordReader.h"
#include "platform/PlatformManager.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"

namespace TamselPuzzle {

namespace {
// Registration and release both walk this list, so an id added here is registered and unregistered
// alike. It also needs its own case in OnMgSDKEvent, or it is just logged as unknown.
constexpr int32_t kEventOrder[] = {
    MiguGameSDKManager::kEventCoreStateChanged,
    MiguGameSDKManager::kEventPlayerGetPlayerInfo,
    MiguGameSDKManager::kEventUserGetUserInfo,
    MiguGameSDKManager::kEventAntiAddictionQueryGameLeftTimeResult,
    MiguGameSDKManager::kEventAntiAddictionCustomizeActions,
    MiguGameSDKManager::kEventAntiAddictionBegin,
};

using InitializeFn = int32_t (*)();
using RegisterFn = void (*)(int32_t, MiguGameSDKManager::MgSDKEventDelegate);
using VoidFn = void (*)();

// A failed lookup reads like the exception the native call would raise.
struct SdkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws rather than returning null, so callers can call the result directly inside a try block. F
// must match the native function's real signature, because the cast is unchecked.
template <typename F>
F Bind(void* library, const char* name) {
    if (!library) throw SdkError(std::string("library not loaded: ") + name);
    void* sym = dlsym(library, name);
    if (!sym) throw SdkError(std::string("entry point not found: ") + name);
    return reinterpret_cast<F>(sym);
}

// Queuing runs on the SDK's thread; a failure there is logged with the handler's line.
template <typename F>
void Guarded(const char* errorLine, F&& queue) {
    // The try covers copying the record and posting it. The handler runs later from the
    // main-thread queue, outside this block, so its exceptions do not arrive here.
    try {
        queue();
    } catch (const std::exception&) {
        engine::Log::Error(errorLine);
    }
}

// The handler is a plain function pointer, so the lambdas passed in cannot capture; they get the
// bridge as an argument instead. Callers spell out T because it cannot be deduced from a lambda.
template <typename T>
void Queue(T value, void (*handle)(MiguGameSDKManager&, const T&)) {
    engine::MainThread::Post([value = std::move(value), handle] {
        // Looked up when the task runs, not when it is queued: an event still waiting when the
        // bridge is destroyed is dropped instead of reaching a dead object.
        if (auto* bridge = MiguGameSDKManager::Existing()) handle(*bridge, value);
    });
}
}  // namespace

// Creates the bridge on first use. The _instance pointer is set by Awake, not here.
MiguGameSDKManager* MiguGameSDKManager::Instance() {
    if (auto* existing = _instance.load()) return existing;
    auto* go = engine::GameObject::Create("MiguGameSDKManager");
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<MiguGameSDKManager>();
}

void MiguGameSDKManager::Awake() {
    // A second bridge removes its own game object and leaves _instance on the first one.
    if (_instance.load() && _instance.load() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void MiguGameSDKManager::OnDestroy() {
    // A duplicate discarded by Awake also ends up here; without this check it would finalize the
    // SDK that the live bridge is still using.
    if (_instance.load() != this) return;
    // The order matters: the release calls functions inside the library, so it has to come before
    // dlclose. The library is checked separately because it can be open even though initialisation
    // failed, in which case FinalizeSDK returns at once.
    FinalizeSDK();
    if (library_) dlclose(library_);
    library_ = nullptr;
    _instance = nullptr;
}

std::filesystem::path MiguGameSDKManager::LibraryPath() {
    // The build setting wins when a PlatformManager exists and the path is not empty; otherwise
    // the file is taken from the assets folder.
    if (PlatformManager::Inst && !PlatformManager::Inst->build.desktopStoreLibraryPath.empty())
        return PlatformManager::Inst->build.desktopStoreLibraryPath;
    return engine::Paths::AssetsDir() / "Plugins" / "x86_64" / DLL_NAME;
}

bool MiguGameSDKManager::LoadAndInitializeSDK() {
    // A repeated call succeeds without touching the SDK, so the callbacks are not registered
    // twice.
    if (initialized_) {
        engine::Log::Warning("SDK 已初始化");
        return true;
    }
    // Pointer size tells the bitness of the process: 8 bytes in a 64-bit one, 4 in a 32-bit one,
    // which cannot load a 64-bit library.
    if (sizeof(void*) != 8) {
        engine::Log::Error("当前进程为 32 位，不支持 64 位 SDK");
        return false;
    }
    if (!_loadSDKLibrary()) return false;
    if (!_initializeSDK()) {
        engine::Log::Error("SDK 初始化失败");
        return false;
    }
    // Callbacks are registered after MGSDK_Initialize has succeeded, and the flag is set last, so
    // Update does not pump before both steps have run.
    _registerEventCallback();
    initialized_ = true;
    engine::Log::Info("咪咕游戏 SDK（64 位）初始化成功");
    return true;
}

bool MiguGameSDKManager::_loadSDKLibrary() {
    const std::filesystem::path path = LibraryPath();
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Error("DLL 文件不存在: " + path.string());
        return false;
    }
    engine::Log::Info("成功加载 MiguGameSDK64.dll");
    // A handle left from an earlier failed start is reused; a second dlopen would raise the
    // library's reference count and the single dlclose in OnDestroy would no longer release it.
    // RTLD_NOW resolves the library's undefined symbols here rather than at a first call. If
    // opening fails, library_ stays null and _initializeSDK reports the reason.
    if (!library_) library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return true;
}

bool MiguGameSDKManager::_initializeSDK() {
    try {
        if (!library_) {
            // dlerror may return null when no error is pending, and building a string from null is
            // undefined, hence the fallback text.
            const char* why = dlerror();
            throw SdkError(why ? why : "the library could not be loaded");
        }
        // The native result is read as a boolean, with any non-zero value meaning success, and not
        // as an MgSDKResult.
        return Bind<InitializeFn>(library_, "MGSDK_Initialize")() != 0;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MGSDK_Initialize 失败: ") + e.what());
        return false;
    }
}

void MiguGameSDKManager::_registerEventCallback() {
    engine::Log::Info("注册回调事件");
    _eventCallback = &MiguGameSDKManager::StaticOnMgSDKEvent;
    try {
        auto reg = Bind<RegisterFn>(library_, "RegisterCallback");
        // The same function pointer is registered for each id and kept in _eventCallback, so
        // FinalizeSDK can hand the identical pointer back when unregistering.
        for (int32_t id : kEventOrder) reg(id, _eventCallback);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("注册事件回调失败: ") + e.what());
    }
}

void MiguGameSDKManager::Update() {
    if (!initialized_) return;
    // Nine calls return here with the counter at 1 to 9; the tenth reaches kPumpFrames, resets it
    // to 0 and pumps. Frames before initialisation are not counted.
    if (++_frameCounter < kPumpFrames) return;
    _frameCounter = 0;
    try {
        // The symbol is looked up anew at each pump, so a library without it logs an error every
        // tenth frame while the game keeps running.
        Bind<VoidFn>(library_, "MGSDK_FireEvents")();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("调用 MGSDK_FireEvents 失败: ") + e.what());
    }
}

// Unregisters the events before finalizing the SDK. The library itself stays open, so
// LoadAndInitializeSDK can be called again afterwards.
void MiguGameSDKManager::FinalizeSDK() {
    if (!initialized_) return;
    try {
        engine::Log::Info("MGSDK_UnregisterEvent");
        auto unreg = Bind<RegisterFn>(library_, "UnRegisterCallback");
        for (int32_t id : kEventOrder) unreg(id, _eventCallback);
        engine::Log::Info("MGSDK_Finalize");
        Bind<VoidFn>(library_, "MGSDK_Finalize")();
        // Cleared just after both native steps went through. If a lookup throws, the flag stays
        // true and a later call tries the release again.
        initialized_ = false;
        engine::Log::Info("咪咕游戏 SDK 已释放");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("释放 SDK 失败: ") + e.what());
    }
}

void MiguGameSDKManager::StaticOnMgSDKEvent(int32_t eventId, void* record) {
    // The native callback signature has no room for a user pointer, so the bridge is found through
    // _instance, which is atomic because this runs on the SDK's thread.
    if (auto* bridge = _instance.load()) bridge->OnMgSDKEvent(eventId, record);
}

void MiguGameSDKManager::OnMgSDKEvent(int32_t eventId, const void* record) {
    // Null records are dropped before the id is looked at, so even an unknown event without a
    // record leaves no log line.
    if (!record) return;
    const auto* r = static_cast<const std::uint8_t*>(record);
    // Copied here, on the SDK's thread; everything else on the main thread.
    switch (eventId) {
        case kEventCoreStateChanged:
            Queue<MiguCoreStateChanged>(
                MiguRecordReader::ReadCoreState(r),
                [](MiguGameSDKManager& b, const MiguCoreStateChanged& v) { b._handleCoreState(v); });
            return;
        case kEventPlayerGetPlayerInfo:
            Guarded("try HandlePlayerGetInfo", [&] {
                // The reader is an argument of Queue, so the copy is complete before anything is
                // posted and the native record is not needed after this callback returns.
                Queue<MgSDKEventGetPlayerInfo>(MiguRecordReader::ReadPlayerInfo(r),
                                               [](MiguGameSDKManager& b, const MgSDKEventGetPlayerInfo& v) {
                                                   b.OnPlayerGetInfo.Raise(v);
                                               });
            });
            return;
        case kEventUserGetUserInfo:
            Guarded("try HandleUserGetInfo", [&] {
                Queue<MgSDKUserInfoData>(MiguRecordReader::ReadUserInfo(r),
                                         [](MiguGameSDKManager& b, const MgSDKUserInfoData& v) {
                                             b.OnUserGetInfo.Raise(v);
                                             engine::Log::Info("OnUserGetInfo");
                                         });
            });
            return;
        case kEventAntiAddictionBegin:
            Guarded("try HandleAntiAddictionBegin", [&] {
                Queue<MgSDKAntiAddictionBeginEvent>(
                    MiguRecordReader::ReadAntiAddictionBegin(r),
                    [](MiguGameSDKManager& b, const MgSDKAntiAddictionBeginEvent& v) {
                        b.OnAntiAddictionBegin.Raise(v);
                        engine::Log::Info(engine::Str("防沉迷开始 - 用户: ", v.user_id,
                                                      ", 未成年人: ", v.is_minor ? "True" : "False",
                                                      ", 说明: ", v.description));
                        // The begin record has no duration field, unlike a customized action, so
                        // the tip gets a fixed 10 seconds.
                        ShowAntiAddictionTips("防沉迷提醒", v.description, 10);
                    });
            });
            return;
        case kEventAntiAddictionQueryGameLeftTimeResult:
            Guarded("try HandleAntiAddictionLeftTime", [&] {
                Queue<MgSDKAntiAddictionQueryLeftTimeResult>(
                    MiguRecordReader::ReadLeftTime(r),
                    [](MiguGameSDKManager& b, const MgSDKAntiAddictionQueryLeftTimeResult& v) {
                        b.OnAntiAddictionLeftTime.Raise(v);
                        engine::Log::Info("OnAntiAddictionLeftTime");
                    });
            });
            return;
        case kEventAntiAddictionCustomizeActions:
            Guarded("try HandleAntiAddictionActions", [&] {
                Queue<MgSDKAntiAddictionCustomizeActions>(
                    MiguRecordReader::ReadActions(r),
                    [](MiguGameSDKManager& b, const MgSDKAntiAddictionCustomizeActions& v) {
                        b._handleActions(v);
                    });
            });
            return;
        // Nothing is known about the layout of such a record, so its bytes are not read and just
        // the id is logged.
        default:
            engine::MainThread::Post(
                [eventId] { engine::Log::Info(engine::Str("收到未知事件: ", eventId)); });
            return;
    }
}

void MiguGameSDKManager::_handleCoreState(const MiguCoreStateChanged& r) {
    try {
        if (!OnCoreStateChanged.Empty()) OnCoreStateChanged.Raise(r);
        // Subscribers have been told by now, so they can still react to state 30 before the game
        // is asked to quit.
        if (r.state == kCoreStateGameExitByAntiAddiction) {
            engine::Log::Warning("SDK 要求退出游戏");
            ShowExitDialog("提示", "游戏需要退出");
        }
    } catch (const std::exception&) {
        engine::Log::Error("try HandleCoreStateChanged");
    }
}

void MiguGameSDKManager::_handleActions(const MgSDKAntiAddictionCustomizeActions& r) {
    OnAntiAddictionActions.Raise(r);
    // The count comes from the native record, so it is bounded by the array as well: a count of 12
    // handles the 10 slots there are, and zero or a negative count handles none. Subscribers have
    // already received the whole record, including the raw count.
    for (int32_t i = 0; i < r.action_count && i < static_cast<int32_t>(r.actions.size()); ++i) {
        const AntiAddictionAction& a = r.actions[static_cast<std::size_t>(i)];
        // Other type ids are skipped here without a log line; subscribers still see them through
        // the event above.
        if (a.type_id == 2) {
            ShowExitDialog("防沉迷提示", a.content);
        } else if (a.type_id == 1) {
            ShowAntiAddictionTips(a.title, a.content, a.display_duration_seconds);
        }
    }
}

// The tip goes to the log alone; the duration is part of the text and starts no timer.
void MiguGameSDKManager::ShowAntiAddictionTips(const std::string& title, const std::string& content,
                                               int durationSeconds) {
    engine::Log::Info(engine::Str("[", title, "] ", content, " (显示 ", durationSeconds, " 秒)"));
}

// No dialog is opened and no answer awaited: the text is logged and QuitGame follows directly.
void MiguGameSDKManager::ShowExitDialog(const std::string& title, const std::string& message) {
    engine::Log::Info(title + ": " + message);
    OrvelGame::AntiAddiction::AntiAddictionSystem::QuitGame();
}

void* MiguGameSDKManager::_symbol(const char* name) {
    return library_ ? dlsym(library_, name) : nullptr;
}

// Shared guard of the module calls: not initialised, no accessor or no module returns kFailure
// silently, while a missing function is logged after the caller's prefix. Otherwise the native
// result is passed through unchanged.
int32_t MiguGameSDKManager::_callModule(void* (*accessor)(void*), const char* function,
                                        const char* errorPrefix,
                                        const std::function<int32_t(void* module, void* entry)>& call) {
    if (!initialized_ || !accessor) return kFailure;
    try {
        void* module = accessor(_factoryPtr);
        if (!module) return kFailure;
        void* entry = _symbol(function);
        if (!entry) throw SdkError(std::string(function) + " not found");
        return call(module, entry);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(errorPrefix) + e.what());
        return kFailure;
    }
}

int32_t MiguGameSDKManager::AsyncGetPlayerInfo() {
    return _callModule(_getPlayerModule, "AsyncGetMgPlayerInfo",
                       "AsyncGetPlayerInfo 失败: ", [this](void* m, void* e) {
                           _asyncGetMgPlayerInfo = reinterpret_cast<int32_t (*)(void*)>(e);
                           return _asyncGetMgPlayerInfo(m);
                       });
}

int32_t MiguGameSDKManager::AsyncGetUserInfo(const std::string& miguUserId, const std::string& userData) {
    return _callModule(_getUserModule, "AsyncGetUserInfo", "AsyncGetUserInfo 失败: ", [&](void* m, void* e) {
        _asyncGetUserInfo = reinterpret_cast<int32_t (*)(void*, const char*, const char*)>(e);
        return _asyncGetUserInfo(m, miguUserId.c_str(), userData.c_str());
    });
}

int32_t MiguGameSDKManager::AsyncQueryGameAntiAddictLeftTime() {
    return _callModule(_getAntiAddictionHelper, "AsyncQueryGameAntiAddictLeftTime",
                       "AsyncQueryGameAntiAddictLeftTime 失败: ", [this](void* m, void* e) {
                           _asyncQueryGameAntiAddictLeftTime = reinterpret_cast<int32_t (*)(void*)>(e);
                           return _asyncQueryGameAntiAddictLeftTime(m);
                       });
}

void MiguGameSDKManager::SafeQueryAntiAddictLeftTime() {
    // Copied to a local so that the thread captures the handle by value and does not use the
    // bridge object.
    void* library = library_;
    std::thread([library] {
        // An exception leaving a thread's function would terminate the process, so a null library
        // or a missing entry point has to be caught and logged inside the thread.
        try {
            engine::Log::Info("Wrapper_AsyncQueryGameAntiAddictLeftTime");
            Bind<VoidFn>(library, "Wrapper_AsyncQueryGameAntiAddictLeftTime")();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Wrapper_AsyncQueryGameAntiAddictLeftTime: ") + e.what());
        }
    }).detach();
}

// The future becomes ready once the wait is over and the query has been posted, not when the query
// has run or been answered.
std::future<void> MiguGameSDKManager::DelayAndExecute(int delayMilliseconds) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> future = done->get_future();
    std::thread([done, delayMilliseconds] {
        try {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
            // The wait ends on the pool; the query itself starts from the main thread's queue.
            engine::MainThread::Post([] {
                if (auto* bridge = Existing()) bridge->SafeQueryAntiAddictLeftTime();
            });
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("延迟执行过程中发生错误: ") + e.what());
        }
        // Placed after the catch so that the future also completes when an error was logged;
        // otherwise a waiting caller would get a broken promise.
        done->set_value();
    }).detach();
    return future;
}

void MiguGameSDKManager::Wrapper_AsyncQueryGameAntiAddictLeftTimeTest() {
    SafeQueryAntiAddictLeftTime();
    // Asks a second time after five seconds. The returned future can be dropped because one that
    // comes from a promise does not block in its destructor.
    DelayAndExecute(5000);
}

}  // namespace TamselPuzzle
