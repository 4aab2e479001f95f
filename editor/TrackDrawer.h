// The mouse front end of track drawing; the desktop editor graph calls its FSM_ operations.
#pragma once

#include "editor/TrackDrawerBase.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TrackDrawer : public TrackDrawerBase {
  public:
    static inline TrackDrawer* _inst = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The hover rotation that points a fresh straight at a neighbour direction.
    static int _covertDirection(int direction);

    void FSM_OnEnterDrawMode();
    void FSM_HoverOnNewBlock(engine::GameObject* newHoverBlockObject);
    void FSM_HoverOnMouseWheel(float axis);
    void FSM_HoverOnClickBlock(engine::GameObject* clickedBlockObject);
    void FSM_DrawOnNewBlock(engine::GameObject* blockObject);
    void FSM_DrawUpdateCursor(engine::GameObject* blockObject);
    void FSM_DrawOnMouseWheel(float axis);
    void FSM_DrawConfirm();
    void FSM_DrawCancel();
    void FSM_OnInputCancel();

    // Drops the line at once: nothing is laid.
    static void BreakExit();
    // Asks the graph to leave track drawing.
    static void ForceExit();
};

}  // namespace TamselPuzzle
