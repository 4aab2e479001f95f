/*
 * Creates, caches, shows and closes windows by name. OpenWindow and CloseWindow only run the
 * window's own steps; the list of shown windows changes in the callbacks that Internal_Init hooks
 * into AntiScreen's static lists. Each such change recomputes the current name, notifies listeners
 * and places the dark layer again. Since all state is static, Reset must come before a second
 * Internal_Init can take effect.
 */
#include "platform/antiaddiction/AntiGUIControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiDarkModal.h"
#include "platform/antiaddiction/AntiTemplates.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace OrvelGame::AntiAddiction {

bool AntiGUIControl::RegisterWindow(const ScreenCacheCfg& cfg) {
    if (cacheWindowCfgs_.count(cfg.screenName)) {
        engine::Log::Error("重复注册ScreenName：" + cfg.screenName);
        return false;
    }
    cacheWindowCfgs_[cfg.screenName] = cfg;
    return true;
}

bool AntiGUIControl::IsRegistered(const std::string& screenName) {
    return cacheWindowCfgs_.count(screenName) > 0;
}

// Copies the local pose, and the rect layout only if both objects have a RectTransform. Values
// stay relative to each object's own parent; a null on either side changes nothing.
void AntiGUIControl::ResetTransform(engine::GameObject* current, engine::GameObject* other) {
    if (!current || !other) return;
    engine::Transform* c = current->transform();
    const engine::Transform* o = other->transform();
    c->SetLocalPosition(o->localPosition());
    c->SetLocalRotation(o->localRotation());
    c->SetLocalScale(o->localScale());
    auto* cr = current->GetComponent<engine::ui::RectTransform>();
    auto* orr = other->GetComponent<engine::ui::RectTransform>();
    if (cr && orr && cr != orr) {
        cr->anchorMin = orr->anchorMin;
        cr->anchorMax = orr->anchorMax;
        cr->sizeDelta = orr->sizeDelta;
        cr->anchoredPosition = orr->anchoredPosition;
    }
}

void AntiGUIControl::Internal_Init(engine::GameObject* windowLayerParent) {
    // A repeated call must stop here, or the callbacks would be hooked twice and run twice per
    // window.
    if (isInit_) return;
    windowLayerParent_ = windowLayerParent;
    isInit_ = true;
    AntiScreen::On_ShowingHandle.push_back(_onShowing);
    AntiScreen::On_ShowedHandle.push_back([](AntiScreen*) {});
    AntiScreen::On_ClosingHandle.push_back(_onClosing);
    AntiScreen::On_ClosedHandle.push_back(_onClosed);
    engine::GameObject* dark = AntiTemplates::Instantiate("AntiDarkModal", windowLayerParent);
    // A missing template costs only the dark layer: the manager is already initialised, and
    // _placeDarkModal does nothing while darkModal_ is empty.
    if (!dark) {
        engine::Log::Error("未找到预制:AntiDarkModal");
        return;
    }
    dark->SetName("DarkModal");
    if (auto* rt = dark->GetComponent<engine::ui::RectTransform>()) rt->sizeDelta = {0.f, 0.f};
    darkModal_ = dark->GetComponent<AntiDarkModal>();
    _placeDarkModal();
}

// Returns the cached window or builds one without showing it. A null with failed false means the
// manager is not initialised or the name is empty; failed is true when the template or its
// AntiWindow component is missing.
AntiWindow* AntiGUIControl::_findOrMake(const std::string& screenName, bool& failed) {
    failed = false;
    if (!isInit_ || screenName.empty()) return nullptr;
    auto cached = cacheWindows_.find(screenName);
    if (cached != cacheWindows_.end()) {
        // An entry whose reference no longer yields a window is dropped, and the window is built
        // anew below.
        if (AntiWindow* w = cached->second.Get()) return w;
        cacheWindows_.erase(cached);
    }
    // Registration is optional: an unregistered name serves as its own resource name, so
    // "AgeTipWindow" loads "Windows/AgeTipWindow".
    auto cfg = cacheWindowCfgs_.find(screenName);
    const std::string resource = cfg != cacheWindowCfgs_.end() ? cfg->second.resourceName : screenName;
    const std::string path = "Windows/" + resource;
    engine::GameObject* copy = AntiTemplates::Instantiate(path, windowLayerParent_.Get());
    if (!copy) {
        engine::Log::Error("未找到预制:" + path);
        failed = true;
        return nullptr;
    }
    if (auto* rt = copy->GetComponent<engine::ui::RectTransform>()) {
        rt->anchoredPosition = {0.f, 0.f};
    } else {
        copy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    }
    AntiWindow* window = copy->GetComponent<AntiWindow>();
    if (!window) {
        engine::Log::Error(screenName + "预制未添加OrvelWindow脚本!");
        failed = true;
        return nullptr;
    }
    // Set before the window is shown, because the callbacks use screenName to find it in the list
    // and the cache.
    window->screenName = screenName;
    cacheWindows_[screenName] = window;
    return window;
}

AntiWindow* AntiGUIControl::GetWindow(const std::string& windowName) {
    bool failed = false;
    return _findOrMake(windowName, failed);
}

bool AntiGUIControl::OpenWindow(const std::string& screenName) {
    return OpenWindow(screenName, false, {});
}

bool AntiGUIControl::OpenWindow(const std::string& screenName, bool closeCurrent,
                                const AntiScreen::Args& arg) {
    if (!isInit_ || screenName.empty()) return false;
    // Closing comes before the lookup because _onClosed may destroy a donotCache window; a pointer
    // fetched earlier could then be left dangling if both names are the same.
    if (closeCurrent && !currentWindowName_.empty()) CloseWindow(currentWindowName_);
    bool failed = false;
    AntiWindow* window = _findOrMake(screenName, failed);
    if (!window) return false;
    // The depth is raised before the show steps, since _onShowing hands the window to the dark
    // layer, which belongs directly below it.
    window->SetTopDepth();
    window->Internal_ShowSteps(arg);
    return true;
}

void AntiGUIControl::CloseWindow(const std::string& screenName) {
    bool failed = false;
    AntiWindow* window = _findOrMake(screenName, failed);
    if (window) window->Internal_CloseSteps();
}

void AntiGUIControl::OpenOrCloseWindow(const std::string& screenName) {
    if (IsWindowShow(screenName)) {
        CloseWindow(screenName);
    } else {
        OpenWindow(screenName);
    }
}

void AntiGUIControl::CloseAllWindows() {
    // Works on a copy because _onClosing erases names from showWindowList_ during the loop.
    const std::vector<std::string> copy = showWindowList_;
    for (const auto& name : copy) CloseWindow(name);
}

bool AntiGUIControl::IsWindowShow(const std::string& screenName) {
    return std::find(showWindowList_.begin(), showWindowList_.end(), screenName) != showWindowList_.end();
}

// Only looks in the cache and, unlike GetWindow, never builds a window.
AntiWindow* AntiGUIControl::CurrentWindow() {
    if (currentWindowName_.empty()) return nullptr;
    auto it = cacheWindows_.find(currentWindowName_);
    return it != cacheWindows_.end() ? it->second.Get() : nullptr;
}

void AntiGUIControl::CleanWindow(const std::string& windowName) {
    auto it = cacheWindows_.find(windowName);
    if (it == cacheWindows_.end()) return;
    if (AntiWindow* w = it->second.Get()) engine::GameObject::Destroy(w->gameObject());
    cacheWindows_.erase(it);
}

// Names are collected first because CleanWindow erases from the map being walked. A window stays
// while it is listed as shown or its isClosed is still false; unlisted entries with an empty
// reference go too.
void AntiGUIControl::CleanWindowCache() {
    std::vector<std::string> names;
    for (const auto& [name, ref] : cacheWindows_) {
        AntiWindow* w = ref.Get();
        if (!IsWindowShow(name) && (!w || w->isClosed)) names.push_back(name);
    }
    for (const auto& n : names) CleanWindow(n);
}

// The last list entry becomes current: after B closes in [A, B], that is A. Handlers run from a
// copy, so one may change the handler list without breaking the loop.
void AntiGUIControl::_recompute() {
    currentWindowName_ = showWindowList_.empty() ? std::string() : showWindowList_.back();
    const auto copy = On_WindowChangeHandle;
    for (const auto& h : copy) h();
}

void AntiGUIControl::_placeDarkModal() {
    AntiDarkModal* dark = darkModal_.Get();
    if (!dark) return;
    // Searches from newest to oldest and skips windows that are not modal: with [A modal, B plain]
    // the layer goes under A. With no modal window left it is closed.
    for (auto it = showWindowList_.rbegin(); it != showWindowList_.rend(); ++it) {
        auto cached = cacheWindows_.find(*it);
        AntiWindow* w = cached != cacheWindows_.end() ? cached->second.Get() : nullptr;
        if (w && w->modal) {
            dark->Show(w);
            return;
        }
    }
    dark->Close();
}

void AntiGUIControl::_onShowing(AntiScreen* screen) {
    auto* window = dynamic_cast<AntiWindow*>(screen);
    if (!window) return;
    // Listing a name only once lets the single erase in _onClosing remove it completely.
    if (!IsWindowShow(window->screenName)) showWindowList_.push_back(window->screenName);
    _recompute();
    _placeDarkModal();
}

void AntiGUIControl::_onClosing(AntiScreen* screen) {
    auto* window = dynamic_cast<AntiWindow*>(screen);
    if (!window) return;
    auto it = std::find(showWindowList_.begin(), showWindowList_.end(), window->screenName);
    if (it != showWindowList_.end()) showWindowList_.erase(it);
    _recompute();
    _placeDarkModal();
}

// Destruction waits for the closed callback, as the window still runs its steps during closing.
void AntiGUIControl::_onClosed(AntiScreen* screen) {
    auto* window = dynamic_cast<AntiWindow*>(screen);
    if (window && window->donotCache) CleanWindow(window->screenName);
}

// References are dropped without destroying the GameObjects. The AntiScreen lists are emptied
// whole, including handlers added elsewhere, so that the next Internal_Init does not hook a second
// set.
void AntiGUIControl::Reset() {
    isInit_ = false;
    currentWindowName_.clear();
    windowLayerParent_.Reset();
    showWindowList_.clear();
    cacheWindows_.clear();
    darkModal_.Reset();
    On_WindowChangeHandle.clear();
    AntiScreen::On_ShowingHandle.clear();
    AntiScreen::On_ShowedHandle.clear();
    AntiScreen::On_ClosingHandle.clear();
    AntiScreen::On_ClosedHandle.clear();
}

}  // namespace OrvelGame::AntiAddiction
