// The editor's selection outline (stand-in).
#include "editor/ObjectHighlightManager.h"

#include <algorithm>

namespace TamselPuzzle {

std::vector<engine::Ref<engine::GameObject>>& ObjectHighlightManager::_selection() {
    static std::vector<engine::Ref<engine::GameObject>> selection;
    return selection;
}

void ObjectHighlightManager::SetInSelection(engine::GameObject* highlightObject, bool state) {
    if (!highlightObject) return;
    auto& sel = _selection();
    std::erase_if(sel,
                  [&](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == highlightObject; });
    if (state) sel.emplace_back(highlightObject);
}

bool ObjectHighlightManager::IsInSelection(const engine::GameObject* highlightObject) {
    if (!highlightObject) return false;
    const auto& sel = _selection();
    return std::any_of(sel.begin(), sel.end(), [&](const auto& r) { return r.Get() == highlightObject; });
}

void ObjectHighlightManager::ClearSelection() {
    _selection().clear();
}

}  // namespace TamselPuzzle
