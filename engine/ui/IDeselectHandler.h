// Told when the element stops being the event system's selected object.
#pragma once

namespace engine {

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
