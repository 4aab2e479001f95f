// The desktop controller: semantic buttons 0..7 are those buttons of any joystick, the trigger and pad
// buttons are read from their axes, Menu answers for Escape, and the logical axes pick the keyboard or
// stick that is pushed further.
#pragma once

#include "input/BaseInputController.h"

namespace TamselPuzzle::InputControl {

class PcInputController : public BaseInputController {
  public:
    void InitHandle() override {}
    bool GetKeyDown(KeyCode keyCode) override;
    bool GetKeyUp(KeyCode keyCode) override;
    bool GetKey(KeyCode keyCode) override;
    float GetAxisHandle(const std::string& axisName) override;

  private:
    enum class Query { Down, Up, Held };
    bool _query(KeyCode keyCode, Query query);
    // The held state of an axis-backed semantic button; none for any other code.
    int _axisButton(KeyCode keyCode);
};

}  // namespace TamselPuzzle::InputControl
