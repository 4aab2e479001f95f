/*
 * Steps the focus to the field after the focused one. _fieldIndexer keeps the last target, so the
 * walk can resume when no field has focus.
 */
#include "ui/KeyTabNavigation.h"

#include "engine/ui/EventSystem.h"
#include "input/ControlManager.h"

namespace TamselPuzzle {

void KeyTabNavigation::Update() {
    if (!ControlManager::IsButtonDown_NextInputLine() || fields.empty()) return;
    int target = -1;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        if (fields[static_cast<std::size_t>(i)] && fields[static_cast<std::size_t>(i)]->isFocused()) {
            target = i + 1;
            break;
        }
    }
    if (target < 0) target = _fieldIndexer + 1;
    // With three fields and _fieldIndexer at 2, target becomes 3, past the end, and returns to 0.
    if (target >= static_cast<int>(fields.size())) target = 0;
    _fieldIndexer = target;
    engine::ui::InputField* field = fields[static_cast<std::size_t>(target)].Get();
    if (!field) return;
    if (auto* es = engine::EventSystem::current())
        es->SetSelectedGameObject(field->gameObject());
    else
        field->ActivateInputField();
}

}  // namespace TamselPuzzle
