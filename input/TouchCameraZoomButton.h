// The camera panel's zoom slider (on its knob): pushed up it moves the camera in, pulled down out, faster
// the farther the knob is from its centre; the knob travels `range` each way. The touch blocker and the
// wheel are handled as for the joystick.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace TamselPuzzle {

class TouchCameraZoomButton : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
  public:
    float range = 110.f;  // knob travel up and down in UI units, and the deflection of full speed
    float speed = 50.f;   // world units per second at full deflection
    glm::vec2 _startPointerPos{0.f};
    float _delta = 0.f;  // vertical UI units, within [-range, range]; 0 when released

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace TamselPuzzle
