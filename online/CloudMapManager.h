// The cloud map browser. Stand-in: the map record it downloaded for play; the browser comes later.
#pragma once

#include <memory>

#include "levels/save/GameSaveData.h"

namespace TamselPuzzle {

class CloudMapManager {
  public:
    // The record decoded from the map last downloaded for play; kept until the next selection.
    static inline std::shared_ptr<GameSaveData> LoadedMapData;
};

}  // namespace TamselPuzzle
