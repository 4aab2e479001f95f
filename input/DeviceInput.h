// The engine's device input under the input library's codes and axis names: keyboard keys, numbered
// joystick buttons and the named physical axes ("Horizontal", "Mouse ScrollWheel", ...).
//
// Joystick button numbers: 0 A, 1 B, 2 X, 3 Y, 4 left shoulder, 5 right shoulder, 6 back, 7 start,
// 8 left stick, 9 right stick; higher numbers are never pressed. Axes, raw (no dead zone):
//   Horizontal, Vertical   arrows and W/A/S/D (-1..1), or the left stick when it is pushed further
//   3th Axis               left trigger minus right trigger
//   4th Axis, 5th Axis     right stick x, y
//   6th Axis, 7th Axis     pad right minus left, up minus down
//   Mouse X, Mouse Y       pointer motion this frame, 0.1 per pixel
//   Mouse ScrollWheel      wheel notches this frame (1 per notch, positive away from the user)
// Sticks and triggers are read from the connected pad pushed furthest.
#pragma once

#include <string_view>

#include "input/KeyCode.h"

namespace TamselPuzzle {

class DeviceInput {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // std::invalid_argument for a name that is not one of the axes above.
    static float GetAxisRaw(std::string_view axisName);
    // Connected pads count as joysticks 1..4.
    static bool IsJoystickConnected(int joystick);
};

}  // namespace TamselPuzzle
