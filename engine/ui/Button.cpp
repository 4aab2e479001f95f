// Button clicks.
#include "engine/ui/Button.h"

#include "engine/ui/UiEvents.h"

namespace engine::ui {

// Listeners run before the event name is read, so they can still change it.
void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    if (!eventName.empty()) UiEvents::Send(eventName);
}

}  // namespace engine::ui
