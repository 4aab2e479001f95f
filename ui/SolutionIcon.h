// The world-space mark of an object in the solution: it always faces the viewer; Ctrl+Shift+Q hides it
// until its object shows it again.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class SolutionIcon : public engine::Component {
  public:
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool state);
    bool IsShown() const;

    void Update() override;
};

}  // namespace TamselPuzzle
