// The parts of one track model that the piece uses: its visible mesh, its curve and its highlight target.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/TrackPath.h"

namespace TamselPuzzle {

class TrackModel : public engine::Component {
  public:
    engine::GameObject* finalModelObject = nullptr;
    TrackPath path;
    engine::GameObject* highlightObject = nullptr;
};

}  // namespace TamselPuzzle
