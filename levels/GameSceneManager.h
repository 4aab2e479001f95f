// The game scene's flow (game-scene component): the events the scene graph waits on, the level clock and
// the goal-finished flow.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "levels/LevelHandBookInfo.h"

namespace engine {
class Camera;
class FsmRunner;
}  // namespace engine

namespace TamselPuzzle {

class GameSceneManager : public engine::Component {
  public:
    static inline GameSceneManager* _inst = nullptr;
    // The scene graph's owner on the same object, taken at creation.
    static inline engine::FsmRunner* _fsm = nullptr;
    // The main camera, taken on the first frame.
    static inline engine::Camera* CurrentCamera = nullptr;

    float _levelStartTime = 0.f;
    LevelHandBookInfo handBookInfo;
    // Goal-finished flows started in this scene (diagnostics; the run tests read it).
    int goalFinishedCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sends the named event to the scene graph.
    static void FsmEvent(std::string_view eventString);
    static void ExitToTitleEvent();
    static void ResetLevelEvent();
    static void CleanSceneEvent();
    static void SecretCodeToNextLevelEvent();
    // A map file was opened in the editor.
    static void OnMapLoaded();
    // The handbook opened as a tutorial was closed; nothing without the manager.
    static void OnTutorFinished();
    static void StartLevelClock();
    static bool IsCurrentLevelHasTutor();

    // Every goal count is reached: speed reset, then the finish steps (after a capture for story and
    // cloud levels).
    static void GoalFinished();
    static void GoalFinishedAfterCapture();

  private:
    static GameSceneManager& _need(const char* what);
};

}  // namespace TamselPuzzle
