// The touch front end of track drawing: one line per finger press, laid on release.
#pragma once

#include "editor/TrackDrawerBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TouchTrackDrawer : public TrackDrawerBase {
  public:
    enum class State { Idle = 0, DrawStarted = 1 };

    static inline TouchTrackDrawer* _inst = nullptr;
    State _currentState = State::Idle;
    engine::Ref<engine::GameObject> _lastInputObject;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartDraw();
    void ExitDraw();
    void OnPointerDownObject(engine::GameObject* obj);
    void OnPointerMoved(engine::GameObject* obj);
    void OnPointerReleased(engine::GameObject* obj);
    // A UI event broke the running tool; the touch line needs nothing.
    static void ForceExit() {}
};

}  // namespace TamselPuzzle
