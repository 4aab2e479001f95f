// A map object that the editor can mark as part of the level's solution.
#pragma once

namespace TamselPuzzle {

class ISolutionObject {
  public:
    virtual ~ISolutionObject() = default;
    virtual bool IsInSolution() const = 0;
    // Sets the mark without touching the icon.
    virtual void SetInSolution(bool state) = 0;
    virtual void ToolMarkSolution() = 0;
    virtual void ToolUnMarkSolution() = 0;
    virtual void UpdateSolutionIcon() = 0;
    virtual void CleanSolutionWhenRemove() = 0;
};

}  // namespace TamselPuzzle
