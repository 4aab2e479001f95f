// Told when the element becomes the event system's selected object (it has the focus).
#pragma once

namespace engine {

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

}  // namespace engine
