/*
 * Turns a held pointer's move out of an edge strip into the scene's back action. Update compares
 * the pointer's x with strip flags kept from the frame before, so a swipe needs at least two held
 * frames after the press. The armed flag is static and stays set until release or a new press,
 * which limits the action to one per hold. OnSwipe prefers the editor and turns to the title scene
 * only without one.
 */
#include "input/GestureManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "input/ControlManager.h"
#include "levels/EditorUIManager.h"
#include "levels/SystemTool.h"
#include "levels/TitleScene.h"
#include "platform/PlatformManager.h"

namespace TamselPuzzle {

GestureManager* GestureManager::Build(bool touchScreen) {
    auto* gestures = engine::GameObject::Create("Gesture Manager")->AddComponent<GestureManager>();
    gestures->touchScreen = touchScreen;
    return gestures;
}

void GestureManager::Awake() {
    pointerSwipeOutOfScreen = false;
}

void GestureManager::Start() {
    pointerSwipeOutOfScreen = false;
}

void GestureManager::Update() {
    const bool down = ControlManager::IsButtonDown_Accept();
    const bool held = ControlManager::IsButtonPress_Accept();
    if (!PlatformManager::IsMobile() && !touchScreen) return;
    const float x = ControlManager::GetPointerX();
    const bool wasArmed = pointerSwipeOutOfScreen;
    if (!held) {
        _pointerOutsideScreenLeft = _pointerOutsideScreenRight = false;
        pointerSwipeOutOfScreen = false;
        return;
    }
    // The press frame only disarms; the strip flags are first filled on the next held frame.
    if (down) {
        pointerSwipeOutOfScreen = false;
        return;
    }
    const float m = SystemTool::Inst ? SystemTool::Inst->CurrentSettings.screenMargin : 64.f;
    const auto w = static_cast<float>(engine::Screen::width);
    // This must run before the flags are refreshed below, as they still describe the last frame.
    // With a margin of 64, x going from 40 to 70 arms the swipe.
    if ((_pointerOutsideScreenLeft && x >= m) || (_pointerOutsideScreenRight && x < w - m))
        pointerSwipeOutOfScreen = true;
    _pointerOutsideScreenLeft = x < m;
    _pointerOutsideScreenRight = !_pointerOutsideScreenLeft && x > w - m;
    if (pointerSwipeOutOfScreen && !wasArmed) OnSwipe();
}

void GestureManager::OnSwipe() {
    if (!pointerSwipeOutOfScreen) return;
    engine::Log::Info("on swipe");
    if (EditorUIManager::Inst)
        EditorUIManager::CheckBackButtonOrGesture();
    else if (TitleScene::Inst)
        TitleScene::CheckBackEvent();
}

}  // namespace TamselPuzzle
