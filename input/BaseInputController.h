// The input library's controller: maps the semantic buttons (named by the first joystick's button codes)
// and the logical axes onto device input. Derived controllers decide what stands behind each code.
#pragma once

#include <string>

#include "input/KeyCode.h"

namespace TamselPuzzle::InputControl {

class BaseInputController {
  public:
    // Raw-axis cut-off of the console controllers.
    static inline float Throshould = 0.03f;
    // Axis values of this magnitude or less read 0.
    static constexpr float DeadZone = 0.2f;

    // Semantic buttons.
    static constexpr KeyCode Confirm = KeyCode::Joystick1Button0;
    static constexpr KeyCode Cancel = KeyCode::Joystick1Button1;
    static constexpr KeyCode Btn1 = KeyCode::Joystick1Button2;
    static constexpr KeyCode Btn2 = KeyCode::Joystick1Button3;
    static constexpr KeyCode LB = KeyCode::Joystick1Button4;
    static constexpr KeyCode RB = KeyCode::Joystick1Button5;
    static constexpr KeyCode Menu = KeyCode::Joystick1Button6;
    static constexpr KeyCode Select = KeyCode::Joystick1Button7;
    static constexpr KeyCode LT = KeyCode::Joystick1Button10;
    static constexpr KeyCode RT = KeyCode::Joystick1Button11;
    static constexpr KeyCode Down = KeyCode::Joystick1Button12;
    static constexpr KeyCode Right = KeyCode::Joystick1Button13;
    static constexpr KeyCode Left = KeyCode::Joystick1Button14;
    static constexpr KeyCode Up = KeyCode::Joystick1Button15;

    virtual ~BaseInputController() = default;

    bool isInit = false;
    // Runs InitHandle the first time only.
    void Init();

    virtual void InitHandle() = 0;
    virtual bool GetKeyDown(KeyCode keyCode) = 0;
    virtual bool GetKeyUp(KeyCode keyCode) = 0;
    virtual bool GetKey(KeyCode keyCode) = 0;
    virtual float GetAxisHandle(const std::string& axisName) = 0;
    virtual void OnUpdateHandle() {}
    virtual void OnLateUpdateHandle() {}

    // GetAxisHandle through the dead zone.
    float GetAxis(const std::string& axisName);
    float Horizontal1() { return GetAxis("Horizontal1"); }
    float Vertical1() { return GetAxis("Vertical1"); }
    float Horizontal2() { return GetAxis("Horizontal2"); }
    float Vertical2() { return GetAxis("Vertical2"); }

    // Semantic buttons pressed this frame.
    bool IsConfirmDown() { return GetKeyDown(Confirm); }
    bool IsCancelDown() { return GetKeyDown(Cancel); }
    bool IsBtn1Down() { return GetKeyDown(Btn1); }
    bool IsBtn2Down() { return GetKeyDown(Btn2); }
    bool IsLBDown() { return GetKeyDown(LB); }
    bool IsRBDown() { return GetKeyDown(RB); }
    bool IsMenuDown() { return GetKeyDown(Menu); }
    bool IsSelectDown() { return GetKeyDown(Select); }
    bool IsLTDown() { return GetKeyDown(LT); }
    bool IsRTDown() { return GetKeyDown(RT); }
    bool IsDownKeyDown() { return GetKeyDown(Down); }
    bool IsRightKeyDown() { return GetKeyDown(Right); }
    bool IsLeftKeyDown() { return GetKeyDown(Left); }
    bool IsUpKeyDown() { return GetKeyDown(Up); }
    bool IsUpTriggerDown() { return IsLBDown() || IsRBDown(); }
    bool IsDownTriggerDown() { return IsLTDown() || IsRTDown(); }

    static float ApplyDeadZone(float value);
};

}  // namespace TamselPuzzle::InputControl
