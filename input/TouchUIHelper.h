// On each touch tool button: a press that begins there counts, for the touch camera, as begun on a
// locked area, so the camera does not move for that finger.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"

namespace TamselPuzzle {

class TouchUIHelper : public engine::Component, public engine::IPointerDownHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
};

}  // namespace TamselPuzzle
