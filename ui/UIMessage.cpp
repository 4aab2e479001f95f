// One pop-up message (stand-in view).
#include "ui/UIMessage.h"

#include "engine/core/GameObject.h"
#include "levels/MessageManager.h"

namespace TamselPuzzle {

void UIMessage::Start() {
    // A new message shows itself; one taken from the pool again is shown by the manager.
    if (!Used) Show();
}

void UIMessage::Show() {
    Used = true;
    visible = true;
    StopRoutine(stay_);
    stay_ = StartRoutine([](UIMessage* self) -> engine::Routine {
        co_await engine::RealSeconds(self->stayTime);
        self->visible = false;
        if (MessageManager::Inst)
            MessageManager::Inst->RemoveMessage(self->gameObject());
        else
            self->gameObject()->SetActive(false);
    }(this));
}

}  // namespace TamselPuzzle
