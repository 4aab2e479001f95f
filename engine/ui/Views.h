// The registry of UI views by category and name ("General"/"Setting Panel"), with show, hide and
// visibility queries, and a record of every call for tests.
//
//   engine::Views::Register("General", "Play Bar", {.onShow = [&](bool instant) { ... },
//                                                   .onHide = [&](bool instant) { ... }});
//   engine::Views::Show("General", "Play Bar", /*instant=*/false);
//   if (engine::Views::IsVisible("General", "Play Bar")) ...
//
// A view is whatever its callbacks do: a panel's subtree is switched on and animated by them; the
// registry only keeps the visible flag. Show and Hide always call the callback (with `instant`),
// even when the view is already in that state, so a view can restart or snap its animation.
// Showing or hiding a view that is not registered logs a warning and does nothing. Callbacks may
// show, hide, register and unregister views. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ViewCallbacks {
    std::function<void(bool instant)> onShow{};
    std::function<void(bool instant)> onHide{};
};

// One Show or Hide that reached a registered view.
struct ViewCall {
    std::string category;
    std::string name;
    bool show = false;
    bool instant = false;
    bool operator==(const ViewCall&) const = default;
};

class Views {
  public:
    // Registering a name twice replaces the earlier registration (with a warning) and keeps its
    // visible flag; returns false then.
    static bool Register(std::string_view category, std::string_view name, ViewCallbacks callbacks = {},
                         bool visible = false);
    static bool Unregister(std::string_view category, std::string_view name);
    static bool IsRegistered(std::string_view category, std::string_view name);

    static void Show(std::string_view category, std::string_view name, bool instant = false);
    static void Hide(std::string_view category, std::string_view name, bool instant = false);
    static bool IsVisible(std::string_view category, std::string_view name);
    // Hides every registered view, in category and name order.
    static void HideAll(bool instant = false);
    // Hides every registered view of one category, in name order.
    static void HideCategory(std::string_view category, bool instant = false);

    static const std::vector<ViewCall>& Calls();
    static void ClearCalls();

    // Forgets every view and every recorded call.
    static void Reset();
};

}  // namespace engine
