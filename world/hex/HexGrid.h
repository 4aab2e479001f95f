// The scene component that carries a map's hex calculator.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "world/hex/HexCalculator.h"

namespace HexMapTools {

class HexGrid : public engine::Component {
  public:
    // Set up in the scene for the land's grid; shared with the containers built over the grid.
    std::shared_ptr<HexCalculator> hexCalculator;

    // A grid without a calculator makes one of unit scale in its own transform's frame.
    void Start() override;
};

}  // namespace HexMapTools
