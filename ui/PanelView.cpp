/*
 * Ties named views to game object subtrees through show and hide callbacks registered with
 * engine::Views, and keeps its own set of bound keys for IsBound. BindIn replaces a view's
 * registration and UnbindIn puts one without callbacks in its place; both carry the view's visible
 * flag across the swap.
 */
#include "ui/PanelView.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

namespace {
constexpr std::string_view kCategory = "General";
// A function-local static is created on first use, so the set is ready whatever the order in which
// other statics are initialised.
std::set<std::string>& Bound() {
    static std::set<std::string> bound;
    return bound;
}
std::string Key(std::string_view category, std::string_view name) {
    return std::string(category) + "/" + std::string(name);
}
}  // namespace

void PanelView::Bind(std::string_view name, engine::GameObject* root, std::function<void()> onShow,
                     bool shownAtStart) {
    BindIn(kCategory, name, root, std::move(onShow), shownAtStart);
}

bool PanelView::IsBound(std::string_view category, std::string_view name) {
    return Bound().count(Key(category, name)) > 0;
}

void PanelView::BindIn(std::string_view category, std::string_view name, engine::GameObject* root,
                       std::function<void()> onShow, bool shownAtStart) {
    // Read before Unregister, which drops the registration that holds the flag.
    const bool visible = shownAtStart || (engine::Views::IsRegistered(category, name) &&
                                          engine::Views::IsVisible(category, name));
    engine::Views::Unregister(category, name);
    Bound().insert(Key(category, name));
    engine::Ref<engine::GameObject> ref(root);
    engine::ViewCallbacks callbacks;
    // The callbacks test the reference on each call; with a null root the switching is skipped,
    // but onShow still runs.
    callbacks.onShow = [ref, onShow = std::move(onShow)](bool) {
        if (ref) ref->SetActive(true);
        if (onShow) onShow();
    };
    callbacks.onHide = [ref](bool) {
        if (ref) ref->SetActive(false);
    };
    engine::Views::Register(category, name, std::move(callbacks), visible);
    // Brings the subtree in line with the flag directly; this line does not run onShow.
    if (root) root->SetActive(visible);
}

void PanelView::Unbind(std::string_view name) {
    UnbindIn(kCategory, name);
}

void PanelView::UnbindIn(std::string_view category, std::string_view name) {
    // The key goes first, so IsBound turns false even when the view is no longer registered.
    Bound().erase(Key(category, name));
    if (!engine::Views::IsRegistered(category, name)) return;
    const bool visible = engine::Views::IsVisible(category, name);
    engine::Views::Unregister(category, name);
    engine::Views::Register(category, name, {}, visible);
}

}  // namespace TamselPuzzle
