// Told when a button goes down over the element (the nearest parent that implements it takes it).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine
