#include "ui/PanelView.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

namespace {
constexpr std::string_view kCategory = "General";
}

void PanelView::Bind(std::string_view name, engine::GameObject* root, std::function<void()> onShow,
                     bool shownAtStart, std::function<void()> onHide) {
    const bool visible = shownAtStart || (engine::Views::IsRegistered(kCategory, name) &&
                                          engine::Views::IsVisible(kCategory, name));
    engine::Views::Unregister(kCategory, name);
    engine::Ref<engine::GameObject> ref(root);
    engine::ViewCallbacks callbacks;
    callbacks.onShow = [ref, onShow = std::move(onShow)](bool) {
        if (ref) ref->SetActive(true);
        if (onShow) onShow();
    };
    callbacks.onHide = [ref, onHide = std::move(onHide)](bool) {
        const bool wasShown = ref && ref->activeSelf();
        if (ref) ref->SetActive(false);
        if (wasShown && onHide) onHide();
    };
    engine::Views::Register(kCategory, name, std::move(callbacks), visible);
    if (root) root->SetActive(visible);
}

void PanelView::Unbind(std::string_view name) {
    if (!engine::Views::IsRegistered(kCategory, name)) return;
    const bool visible = engine::Views::IsVisible(kCategory, name);
    engine::Views::Unregister(kCategory, name);
    engine::Views::Register(kCategory, name, {}, visible);
}

}  // namespace TamselPuzzle
