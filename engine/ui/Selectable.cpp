// Whether an element takes the player's input.
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject());
}

}  // namespace engine::ui
