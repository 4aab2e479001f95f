// A map object that the editor's layer locks and box selection colour.
#pragma once

namespace TamselPuzzle {

class ILayerObject {
  public:
    virtual ~ILayerObject() = default;
    virtual void SetLock(bool state) = 0;
    virtual void SetSelect(bool state) = 0;
    // Unselect, then unlock.
    virtual void OnLayerObjectRemove() = 0;
};

}  // namespace TamselPuzzle
