/*
 * Turns a press on a tool button into the locked-area flag of the scene's touch input controller,
 * found through GameSceneLocal; a missing scene or controller of another type makes the press a
 * no-op here.
 */
#include "input/TouchUIHelper.h"

#include "input/TouchCamera.h"
#include "input/TouchInputController.h"
#include "levels/GameSceneLocal.h"

namespace TamselPuzzle {

void TouchUIHelper::OnPointerDown(const engine::PointerEventData& eventData) {
    GameSceneLocal* local = GameSceneLocal::Inst;
    if (!local) return;
    auto* controller = dynamic_cast<TouchInputController*>(local->touchInputController);
    if (!controller) return;
    controller->inputOnLockedArea = true;
    auto* camera = dynamic_cast<TouchCamera*>(local->touchCamera);
    if (camera && controller->isActiveAndEnabled() && camera->isActiveAndEnabled())
        controller->OnPointerDownUI(eventData);
}

}  // namespace TamselPuzzle
