// A button: a click runs its listeners and, when it has one, sends its event name through UiEvents.
//
//   auto* b = rt->gameObject()->AddComponent<Button>();
//   b->eventName = "Edit Play Run";             // delivered to the scene's relay at the end of the frame
//   b->onClick.AddListener([] { ... });
//
// The button needs a raycast-target graphic on itself or a child to be hit by the pointer; headless,
// EventSystem::ExecutePointerClick(buttonObject) clicks it. A button that is not interactable ignores
// clicks.
#pragma once

#include <string>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UiSignal<> onClick;
    std::string eventName;  // empty: no event is sent

    void OnPointerClick() override;
};

}  // namespace engine::ui
