// The title scene's references for other parts (title-scene component).
#pragma once

#include "engine/core/Component.h"

namespace engine {
// Keeps the title scene's objects within reach of other code through one static pointer. Awake
// makes the component current and OnDestroy withdraws it; the object pointers start null, so a
// reader has to allow for both cases.
class GameObject;
}

namespace TamselPuzzle {

class SceneLocal : public engine::Component {
  public:
    static inline SceneLocal* Inst = nullptr;

    engine::GameObject* cloudMapButtonsUI = nullptr;
    engine::GameObject* complaintReasonInputField = nullptr;
    engine::GameObject* ageTipButton = nullptr;
    engine::GameObject* privacyButton = nullptr;
    engine::GameObject* uiRefMainMenu = nullptr;
    engine::GameObject* uiRefFreePlay = nullptr;
    engine::GameObject* mainMenuEditorButton = nullptr;
    engine::GameObject* mainMenuFreePlayButton = nullptr;
    engine::GameObject* uiRefNetLoginButton = nullptr;

    void Awake() override { Inst = this; }
    void OnDestroy() override {
        // When another instance has already taken over Inst, the old one must not clear it.
        if (Inst == this) Inst = nullptr;
    }
};

}  // namespace TamselPuzzle
