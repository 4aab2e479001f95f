// The parts of one track model that the piece uses: its visible mesh, its curve and its highlight target.
#pragma once

#include "engine/anim/Spline.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class TrackModel : public engine::Component {
  public:
    engine::GameObject* finalModelObject = nullptr;
    // From the start port's edge (0) through the block centre (0.5) to the end port's edge (1).
    engine::Spline* path = nullptr;
    engine::GameObject* highlightObject = nullptr;
};

}  // namespace TamselPuzzle
