// One goal of the goal list: its toy's picture, its count (or what is still missing during a run) and its
// remove button; a click opens the toy maker in the editor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/objects/ToyCodeStack.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace TamselPuzzle {

class ToyStack2D;

class ToyGoalPanel : public engine::Component {
  public:
    int id = 0;
    engine::Ref<ToyStack2D> stack;
    engine::Ref<engine::ui::Text> goalNumber;
    engine::Ref<engine::ui::Button> button;
    int _goalNumber = 1;
    int _currentNumber = 0;
    bool _runningMode = false;
    float height = 150.f;

    void SetGoal(ToyCodeStack& code, int count, bool isMobile);
    void UpdateDisplayMode();
    void SetCurrentNumber(int number);
    void SetRunningModeOn();
    void SetRunningModeOff();
    // The count back to its size, its punch stopped.
    void ResetSize();
    void OnButtonClicked();
    void OnRemoveButton();
    void _updateNumber();
};

}  // namespace TamselPuzzle
