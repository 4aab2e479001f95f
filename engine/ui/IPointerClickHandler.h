// What a UI element implements to take pointer clicks; the event system runs it on the nearest parent
// (the element itself first) that implements it.
#pragma once

namespace engine {

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace engine
