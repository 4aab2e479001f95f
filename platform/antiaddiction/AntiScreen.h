// A screen of the kit: a target object shown while open, with a fixed life cycle of show and close
// steps and four static notifications the window manager listens to.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "platform/antiaddiction/AntiBaseObject.h"

namespace OrvelGame::AntiAddiction {

class AntiScreen : public AntiBaseObject {
  public:
    using Args = std::vector<std::any>;
    using Notification = std::function<void(AntiScreen*)>;

    engine::Ref<engine::GameObject> target;  // none: the component's own object
    bool donotCache = false;
    std::string screenName;
    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;

    static inline std::vector<Notification> On_ShowingHandle;
    static inline std::vector<Notification> On_ShowedHandle;
    static inline std::vector<Notification> On_ClosingHandle;
    static inline std::vector<Notification> On_ClosedHandle;

    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }
    engine::GameObject* Target() const { return target ? target.Get() : gameObject(); }

    void OpenScreen() { ShowScreen({}); }
    void ShowScreen(const Args& arg);
    void SetScreenShow(const Args& arg) { ShowScreen(arg); }
    void CloseScreen();
    void SetScreenClose() { CloseScreen(); }
    void SetClose();
    void BackScreen();

    // The manager's steps: open (not raised), shown; closing, closed.
    void Internal_ShowSteps(const Args& arg);
    void Internal_CloseSteps();

    virtual engine::GameObject* TweenTarget() { return Target(); }

  protected:
    virtual void OnShowIng(const Args&) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnBackScreenHandle() {}

  private:
    void _closedStep();
    static void _raise(const std::vector<Notification>& list, AntiScreen* screen);
};

}  // namespace OrvelGame::AntiAddiction
