// The world-space mark of an object in the solution.
#include "ui/SolutionIcon.h"

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

void SolutionIcon::SetVisible(bool state) {
    gameObject()->SetActive(state);
}

bool SolutionIcon::IsShown() const {
    return gameObject()->activeSelf();
}

}  // namespace TamselPuzzle
