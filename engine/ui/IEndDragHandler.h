// Told when the button of a drag that began on the element comes up.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
