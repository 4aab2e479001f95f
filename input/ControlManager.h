// The game's button layer: accept, cancel, pan, wheel and the panel keys, whether the player uses the
// mouse or steers a virtual cursor with W/A/S/D or a stick (button control). In button control the accept
// button also clicks the UI element under the virtual cursor. Updates once a frame (scene component).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "input/KeyCode.h"

namespace TamselPuzzle {

class ControlManager : public engine::Component {
  public:
    static constexpr float CursorSpeed = 512.f;  // pixels per second
    static constexpr KeyCode ButtonUp = KeyCode::W;
    static constexpr KeyCode ButtonDown = KeyCode::S;
    static constexpr KeyCode ButtonLeft = KeyCode::A;
    static constexpr KeyCode ButtonRight = KeyCode::D;
    static constexpr KeyCode ButtonAccept = KeyCode::J;
    static constexpr KeyCode ButtonCancel = KeyCode::K;
    static constexpr KeyCode ButtonPan = KeyCode::L;
    static constexpr KeyCode ButtonWheelUp = KeyCode::U;
    static constexpr KeyCode ButtonWheelDown = KeyCode::I;
    static constexpr float ButtonWheelSpeed = 0.1f;

    static inline ControlManager* _inst = nullptr;
    // The player steers the virtual cursor; survives scene changes.
    static inline bool UsingButtonControl = false;
    // Button control is always on.
    bool ForceUseButtonControl = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static bool IsButtonPress_Accept();
    static bool IsButtonDown_Accept();
    static bool IsButtonUp_Accept();
    static bool IsButtonPress_Cancel();
    static bool IsButtonDown_Cancel();
    static bool IsButtonUp_Cancel();
    static bool IsPanButtonDown();
    static bool IsPanButtonUp();
    // Under button control +/-0.1 on the frame the wheel keys go down; otherwise the mouse wheel axis.
    static float GetWheel();
    static bool IsButtonDown_ClosePanel();
    static bool IsButtonDown_SubmitInput();
    static bool IsButtonDown_NextInputLine();
    static bool IsButtonDown_Play();

    // The pointer: the virtual cursor under button control, else the mouse.
    static float GetPointerX();
    static float GetPointerY();
    static glm::vec3 GetPointerPos();
    static bool IsPointerOverGameObject();
    static bool IsTouchOverGameObject(int fingerId);

    // A key pressed this frame, through the input library.
    static bool GetKeyDown(KeyCode key);
    // Taps the key (down and up) in the next frame the engine runs; key macros and tests use it.
    static void PressKeyNextFrame(KeyCode key);

  private:
    // Either the key or button `joystickButton` of any joystick.
    static bool _down(KeyCode key, int joystickButton);
    static bool _up(KeyCode key, int joystickButton);
    static bool _held(KeyCode key, int joystickButton);
};

}  // namespace TamselPuzzle
