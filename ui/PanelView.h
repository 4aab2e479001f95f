// Binds a "General" view to a panel's subtree: showing the view switches the subtree on, hiding it
// switches it off. The registration replaces the plain view of the same name; the view is shown when it
// was shown before or `shownAtStart` asks for it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class PanelView {
  public:
    // `onShow` runs after the subtree is switched on (the start of showing).
    static void Bind(std::string_view name, engine::GameObject* root, std::function<void()> onShow = {},
                     bool shownAtStart = false);
    // The same for a view of another category.
    static void BindIn(std::string_view category, std::string_view name, engine::GameObject* root,
                       std::function<void()> onShow = {}, bool shownAtStart = false);
    // A panel's subtree is bound to the view (it has widgets).
    static bool IsBound(std::string_view category, std::string_view name);
    // Back to a plain view (the panel is gone), keeping the flag.
    static void Unbind(std::string_view name);
    static void UnbindIn(std::string_view category, std::string_view name);
};

}  // namespace TamselPuzzle
