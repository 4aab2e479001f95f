// Told when a press on the element starts moving beyond the event system's drag threshold.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
