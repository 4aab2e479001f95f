// Device input as the game reads it: keys, mouse, gamepads, touches and typed text, one frame at a time.
//
//   if (Input::GetKeyDown(KeyCode::Space)) Play();            // went down this frame
//   Ray r = Camera::main()->ScreenPointToRay(Input::mousePosition);
//   for (const Touch& t : Input::touches()) ...
//
// The backend (or a test) queues events with Queue; at the start of each frame the engine applies every
// queued event in order, so all of them belong to that frame. "Down" and "Up" are true for the one frame
// in which the change arrived (both when a press and its release arrive in the same frame); "held" stays
// true from the press until the release. A closed window arrives as an event and quits the engine.
//
// Positions are screen pixels with y counted from the bottom (Screen). Headless runs have the same
// facility with nothing but injected events. Main thread only.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/backend/InputCodes.h"
#include "engine/backend/InputEvent.h"

namespace engine {

struct Touch {
    int fingerId = 0;  // the lowest id free when the finger went down; kept until it lifts
    glm::vec2 position{0.f};
    glm::vec2 deltaPosition{0.f};  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    static constexpr int kMaxGamepads = 4;
    static constexpr int kAnyPad = -1;
    static constexpr int kMouseButtons = 5;  // left, right, middle, back, forward

    static inline glm::vec2 mousePosition{0.f};
    static inline glm::vec2 mouseDelta{0.f};        // pointer motion this frame
    static inline glm::vec2 mouseScrollDelta{0.f};  // wheel this frame; y > 0 away from the user
    static inline std::string inputString;          // text typed this frame, UTF-8
    // The first finger down also moves and presses the mouse's left button (touch screens), until it
    // lifts; the system's own mouse copies of touches are then dropped by the backend.
    static inline bool simulateMouseWithTouches = false;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key, mouse button or gamepad button held / gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 left, 1 right, 2 middle; false for any other index.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Pads are slots 0..kMaxGamepads-1; kAnyPad asks every pad.
    static bool IsGamepadConnected(int pad);
    static bool GetGamepadButton(GamepadButton button, int pad = kAnyPad);
    static bool GetGamepadButtonDown(GamepadButton button, int pad = kAnyPad);
    static bool GetGamepadButtonUp(GamepadButton button, int pad = kAnyPad);
    // 0 for a pad that is not connected.
    static float GetGamepadAxis(GamepadAxis axis, int pad = 0);

    // Fingers on the screen this frame, including those that lifted this frame (phase Ended or
    // Canceled; gone next frame). A finger that touched and lifted within one frame shows Began in
    // that frame and Ended in the next.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    // std::out_of_range for an index outside 0..touchCount()-1.
    static const Touch& GetTouch(int index);

    // Adds an event for the next frame. Events with an index out of range (button, pad) are dropped.
    static void Queue(InputEvent event);
    // Nothing held, nothing queued.
    static void Reset();

  private:
    friend class Engine;
    // Start of a frame: last frame's edges, deltas and text cleared, lifted fingers removed, then every
    // queued event applied.
    static void _newFrame();
    static void _apply(const InputEvent& event);
};

}  // namespace engine
