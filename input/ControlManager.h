// The button layer. Stand-in: keys pressed down in a frame, as the backend (or a test) reports them, and the
// close-panel query; controllers, gamepads and the button table come with the input subsystem.
#pragma once

#include <map>

#include "engine/core/Time.h"
#include "input/KeyCode.h"

namespace TamselPuzzle {

class ControlManager {
  public:
    // The key goes down in the next frame the engine runs.
    static void PressKeyNextFrame(KeyCode key) { _downFrame[key] = engine::Time::frameCount + 1; }
    // Pressed down in the current frame.
    static bool GetKeyDown(KeyCode key) {
        auto it = _downFrame.find(key);
        return it != _downFrame.end() && it->second == engine::Time::frameCount;
    }
    // Escape, Menu or Plus pressed down in this frame.
    static bool IsButtonDown_ClosePanel() {
        return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Menu) || GetKeyDown(KeyCode::Plus);
    }
    static void ResetKeys() { _downFrame.clear(); }

  private:
    static inline std::map<KeyCode, int> _downFrame;
};

}  // namespace TamselPuzzle
