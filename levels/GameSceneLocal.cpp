// The game scene's references.
#include "levels/GameSceneLocal.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace TamselPuzzle {

using engine::Log;

// Publishes the scene's references through Inst and switches the interface and the touch camera on
// and off. Start only warns about references left unset, so the later calls test each pointer they
// use. Without a scene MuteUI and UnMuteUI throw through _need, while the save pair and the touch
// camera calls do nothing. Calls that hide and show are not counted, so a single show undoes
// several hides.
void GameSceneLocal::Awake() {
    Inst = this;
    Log::Info(editorUIType == EditorUIType::Touch ? "GameSceneLocal : editorUIType = Touch"
                                                  : "GameSceneLocal : editorUIType = Mouse");
}

void GameSceneLocal::Start() {
    if (uiRoots.empty()) Log::Warning("GameSceneLocal : uiRoots not set");
    if (!uiMuteRoot) Log::Warning("GameSceneLocal : uiMuteGroup not set");
    if (!MainCamera) Log::Warning("GameSceneLocal : MainCamera not set");
    if (editorUIType == EditorUIType::Touch) {
        if (!touchInputController) Log::Warning("GameSceneLocal : touchInputController not set");
        if (!touchCamera) Log::Warning("GameSceneLocal : touchCamera not set");
    }
}

void GameSceneLocal::OnDestroy() {
    // Only the instance in force withdraws itself, so a later scene's component that woke first
    // stays registered.
    if (Inst == this) Inst = nullptr;
}

GameSceneLocal& GameSceneLocal::_need(const char* what) {
    // The message names the call that failed, such as "GameSceneLocal.MuteUI: no game scene".
    if (!Inst) throw std::logic_error(std::string("GameSceneLocal.") + what + ": no game scene");
    return *Inst;
}

// Without a scene both this and IsMouseUI are false, so one is not the opposite of the other.
bool GameSceneLocal::IsTouchUI() {
    return Inst && Inst->editorUIType == EditorUIType::Touch;
}
bool GameSceneLocal::IsMouseUI() {
    return Inst && Inst->editorUIType == EditorUIType::Mouse;
}

void GameSceneLocal::MuteUI() {
    GameSceneLocal& self = _need("MuteUI");
    if (self.uiMuteRoot) self.uiMuteRoot->SetActive(false);
}

void GameSceneLocal::UnMuteUI() {
    GameSceneLocal& self = _need("UnMuteUI");
    if (self.uiMuteRoot) self.uiMuteRoot->SetActive(true);
}

void GameSceneLocal::HideUIBeforeSave() {
    if (!Inst) return;
    for (engine::GameObject* root : Inst->uiRoots)
        if (root) root->SetActive(false);
}

void GameSceneLocal::RecoverUIAfterSave() {
    if (!Inst) return;
    // Every root is switched on, even one that was inactive before HideUIBeforeSave, as no earlier
    // state is kept.
    for (engine::GameObject* root : Inst->uiRoots)
        if (root) root->SetActive(true);
}

void GameSceneLocal::_setTouchCamera(bool enabled) {
    // IsTouchUI is true only with an instance, so the lines below can use Inst without another
    // test.
    if (!IsTouchUI()) return;
    if (Inst->touchCamera) Inst->touchCamera->SetEnabled(enabled);
    if (Inst->touchInputController) Inst->touchInputController->SetEnabled(enabled);
}

void GameSceneLocal::DisableTouchCamera() {
    _setTouchCamera(false);
}
void GameSceneLocal::EnableTouchCamera() {
    _setTouchCamera(true);
}

}  // namespace TamselPuzzle
