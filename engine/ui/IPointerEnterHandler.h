// Told when the pointer comes over the element or one of its children.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace engine
