// The kit's window manager: windows opened and closed by screen name, made from their templates on
// first request and cached, the list of shown windows (the newest is the current window) and the one
// dark layer under the newest modal window.
//
//   AntiGUIControl::RegisterWindow({"AgeTipWindow", "AgeTipWindow"});   // before Internal_Init
//   AntiGUIControl::Internal_Init(canvas->windowLayer);                  // once per process
//   AntiGUIControl::OpenWindow("AgeTipWindow");
//
// Before Internal_Init nothing opens or closes. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiScreen.h"

namespace engine {
class GameObject;
}

namespace OrvelGame::AntiAddiction {

class AntiWindow;
class AntiDarkModal;

struct ScreenCacheCfg {
    std::string screenName;
    std::string resourceName;
};

class AntiGUIControl {
  public:
    // Raised whenever the current window is recomputed (whether it changed or not).
    static inline std::vector<std::function<void()>> On_WindowChangeHandle;

    // False (and an error line) for a screen name registered already; the first entry stays.
    static bool RegisterWindow(const ScreenCacheCfg& cfg);
    static bool IsRegistered(const std::string& screenName);
    static void Internal_Init(engine::GameObject* windowLayerParent);
    static bool CheckInit() { return isInit_; }

    // False when the window could not be made (no template, no window component).
    static bool OpenWindow(const std::string& screenName);
    static bool OpenWindow(const std::string& screenName, bool closeCurrent, const AntiScreen::Args& arg);
    static void CloseWindow(const std::string& screenName);
    static void CloseCurrentWindow() { CloseWindow(currentWindowName_); }
    static void OpenOrCloseWindow(const std::string& screenName);
    static void CloseAllWindows();
    static AntiWindow* GetWindow(const std::string& windowName);
    static bool IsWindowShow(const std::string& screenName);
    static bool IsCurrentWindow(const std::string& screenName) { return screenName == currentWindowName_; }
    static const std::string& CurrentWindowName() { return currentWindowName_; }
    static AntiWindow* CurrentWindow();
    static const std::vector<std::string>& CurrentWindowList() { return showWindowList_; }
    static void CleanWindow(const std::string& windowName);
    static void CleanWindowCache();
    static void CleanUICache() { CleanWindowCache(); }
    static AntiDarkModal* DarkModal() { return darkModal_.Get(); }
    static void ResetTransform(engine::GameObject* current, engine::GameObject* other);

    // Drops the windows, the list and the dark layer and undoes Internal_Init; the registry stays
    // (a new engine in tests).
    static void Reset();

  private:
    static AntiWindow* _findOrMake(const std::string& screenName, bool& failed);
    static void _recompute();
    static void _placeDarkModal();
    static void _onShowing(AntiScreen* screen);
    static void _onClosing(AntiScreen* screen);
    static void _onClosed(AntiScreen* screen);

    static inline bool isInit_ = false;
    static inline std::string currentWindowName_;
    static inline engine::Ref<engine::GameObject> windowLayerParent_;
    static inline std::vector<std::string> showWindowList_;
    static inline std::map<std::string, engine::Ref<AntiWindow>> cacheWindows_;
    static inline std::map<std::string, ScreenCacheCfg> cacheWindowCfgs_;
    static inline engine::Ref<AntiDarkModal> darkModal_;
};

}  // namespace OrvelGame::AntiAddiction
