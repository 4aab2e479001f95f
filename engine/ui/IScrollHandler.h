// Told when the wheel turns over the element (the nearest parent that implements it takes it).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace engine
