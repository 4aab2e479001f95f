// Told when the button that went down over the element comes up, wherever the pointer is then.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
