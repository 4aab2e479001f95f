// Told each time the pointer moves during a drag that began on the element.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
