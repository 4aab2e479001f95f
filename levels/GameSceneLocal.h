// The game scene's references (game-scene component) and whether it uses the touch or the mouse interface.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "levels/EditorUIType.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class GameSceneLocal : public engine::Component {
  public:
    static inline GameSceneLocal* Inst = nullptr;

    EditorUIType editorUIType = EditorUIType::Mouse;
    std::vector<engine::GameObject*> uiRoots;
    engine::GameObject* uiMuteRoot = nullptr;
    engine::Transform* SceneHook = nullptr;
    engine::Camera* MainCamera = nullptr;
    // The touch camera's input and the touch camera (touch scenes).
    engine::Component* touchInputController = nullptr;
    engine::Component* touchCamera = nullptr;
    // Development scene: the editor does not open the handbook on its first empty map.
    bool developMode = false;

    void Awake() override;
    // The references are set after creation; missing ones are reported on the first frame.
    void Start() override;
    void OnDestroy() override;

    static bool IsTouchUI();
    static bool IsMouseUI();
    // Need the instance.
    static void MuteUI();
    static void UnMuteUI();
    // Nothing without an instance.
    static void HideUIBeforeSave();
    static void RecoverUIAfterSave();
    // Touch scenes only.
    static void DisableTouchCamera();
    static void EnableTouchCamera();

  private:
    static GameSceneLocal& _need(const char* what);
    static void _setTouchCamera(bool enabled);
};

}  // namespace TamselPuzzle
