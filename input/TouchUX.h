// The touch interaction. Stand-in: the touch camera steps of the scene flow; the touch interaction comes
// with the camera and input subsystem.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "world/hex/HexCoordinates.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TouchUX {
  public:
    // The finger's pointer state: over a floor grid cell, that cell, its centre, the block under it.
    static inline bool IsOnFloorGrid = false;
    static inline HexMapTools::HexCoordinates FloorCoords{0, 0};
    static inline glm::vec3 FloorSnapPos{0.f};
    static inline engine::GameObject* HoveringBlock = nullptr;

    // Enables the touch camera after a second; nothing without the touch interaction.
    static void DelayEnableTouchCamera() { ++DelayEnableCount; }
    // Zoom, tilt and boundaries back to their start; nothing without the touch interaction.
    static void ResetCamera() { ++ResetCameraCount; }
    static void DisableTouchCamera() { ++DisableCount; }

    // Calls so far (stand-in; tests read them).
    static inline int DelayEnableCount = 0;
    static inline int ResetCameraCount = 0;
    static inline int DisableCount = 0;

    // Whether it took a tool button's name; without the state machine it takes none.
    static bool CheckToolEvent(const std::string& eventName) {
        engine::Log::Debug("TouchUX.CheckToolEvent(" + eventName + ")");
        return false;
    }
    // The UI coordinator's calls (logged).
    static void OnStartUx() { engine::Log::Debug("TouchUX.OnStartUx"); }
    static void OnCloseContext() { engine::Log::Debug("TouchUX.OnCloseContext"); }
    static void OnAutomatonPlay() { engine::Log::Debug("TouchUX.OnAutomatonPlay"); }
    static void UpdateSolutionMarkButtonsVisible() {
        engine::Log::Debug("TouchUX.UpdateSolutionMarkButtonsVisible");
    }
};

}  // namespace TamselPuzzle
