// Told when the pointer leaves the element and all its children.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace engine
