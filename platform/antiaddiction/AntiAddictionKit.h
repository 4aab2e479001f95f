// The kit's process-wide set-up: its windows registered and its templates made available before the
// first scene, and its state dropped when the engine goes.
#pragma once

namespace OrvelGame::AntiAddiction {

class AntiAddictionKit {
  public:
    // Once per process; later calls do nothing.
    static void OnLoad();
    // The window manager, the record file in use, the settings and the clock's anchor forgotten.
    static void ResetProcessState();
};

}  // namespace OrvelGame::AntiAddiction
