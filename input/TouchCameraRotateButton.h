// The camera panel's turn joystick (on its knob): dragged away from its centre it turns the rig about y
// and tilts it, at full speed once the knob reaches the edge of its travel. While it is dragged, and for
// a tenth of a second of game time after, the touch blocker covers the screen and the wheel does not zoom.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace TamselPuzzle {

class TouchCameraRotateButton : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
  public:
    float range = 123.f;        // knob travel in UI units, and the deflection of full speed
    float rotateSpeed = 100.f;  // degrees per second at full deflection, turning and tilting
    float tiltSpeed = 60.f;
    glm::vec2 _startPointerPos{0.f};
    glm::vec2 _delta{0.f};  // UI units from the drag's start; zero when released

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace TamselPuzzle
