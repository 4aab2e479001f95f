#include "ui/PanelView.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

namespace {
constexpr std::string_view kCategory = "General";
}

void PanelView::Bind(std::string_view name, engine::GameObject* root, std::function<void()> onShow,
                     bool shownAtStart) {
    BindIn(kCategory, name, root, std::move(onShow), shownAtStart);
}

void PanelView::BindIn(std::string_view category, std::string_view name, engine::GameObject* root,
                       std::function<void()> onShow, bool shownAtStart) {
    const bool visible = shownAtStart || (engine::Views::IsRegistered(category, name) &&
                                          engine::Views::IsVisible(category, name));
    engine::Views::Unregister(category, name);
    engine::Ref<engine::GameObject> ref(root);
    engine::ViewCallbacks callbacks;
    callbacks.onShow = [ref, onShow = std::move(onShow)](bool) {
        if (ref) ref->SetActive(true);
        if (onShow) onShow();
    };
    callbacks.onHide = [ref](bool) {
        if (ref) ref->SetActive(false);
    };
    engine::Views::Register(category, name, std::move(callbacks), visible);
    if (root) root->SetActive(visible);
}

void PanelView::Unbind(std::string_view name) {
    UnbindIn(kCategory, name);
}

void PanelView::UnbindIn(std::string_view category, std::string_view name) {
    if (!engine::Views::IsRegistered(category, name)) return;
    const bool visible = engine::Views::IsVisible(category, name);
    engine::Views::Unregister(category, name);
    engine::Views::Register(category, name, {}, visible);
}

}  // namespace TamselPuzzle
