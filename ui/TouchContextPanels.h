// The touch context view ("Custom", "Touch Context"): one sub-panel per kind of object, with the same
// button events as the desktop pop-ups, above a bar that removes the object or closes the view. The scene's
// pop-up takes the sub-panels and their colour groups, cabin backs and angle toggles as its own.
#pragma once

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TouchContextPanels {
  public:
    static constexpr const char* TrackPanel = "Touch Track Context";
    static constexpr const char* RotatorPanel = "Touch Rotator Context";
    static constexpr const char* GatePanel = "Touch Gate Context";
    static constexpr const char* TriggerPanel = "Touch Trigger Context";
    static constexpr const char* TrainPanel = "Touch Train Context";
    static constexpr const char* PaintPanel = "Touch Paint Context";
    static constexpr const char* FactoryPanel = "Touch Factory Context";
    static constexpr const char* SoloPanel = "Touch Solo Context";
    static constexpr const char* BlockPanel = "Touch Block Context";

    // The view under `canvas`, bound in category "Custom".
    static engine::GameObject* Build(engine::GameObject* canvas);
};

}  // namespace TamselPuzzle
