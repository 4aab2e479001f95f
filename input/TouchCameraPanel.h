// The on-screen camera panel of the touch UI. While it is open the touch camera is off and one-finger
// drags on the scene pan the camera rig (only while the touch editor is idle). Starts closed.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class TouchCameraPanel : public engine::Component {
  public:
    static inline TouchCameraPanel* _inst = nullptr;
    bool _dragging = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static bool IsVisible();
    // Opens the panel (a camera reset first when `reset`); the touch camera goes off.
    static bool Show(bool reset);
    // Closes the panel; the touch camera comes back on unless the hide is temporary.
    static bool Hide(bool isTemp);
    static void Toggle();
};

}  // namespace TamselPuzzle
