// A map object that may have come with the loaded map file.
#pragma once

namespace TamselPuzzle {

class IMapNode {
  public:
    virtual ~IMapNode() = default;
    virtual bool IsLoadedFromMap() const = 0;
    // Stores and returns the value.
    virtual bool SetLoadedFromMap(bool state) = 0;
    virtual void OnRemoveFromMap() = 0;
};

}  // namespace TamselPuzzle
