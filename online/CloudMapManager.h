// The cloud map browser's static state. Stand-in: the downloaded map record only.
#pragma once

#include <memory>

namespace TamselPuzzle {

struct GameSaveData;

class CloudMapManager {
  public:
    // The map record downloaded and decoded by the browser, kept until the next selection; none yet.
    static inline std::shared_ptr<GameSaveData> LoadedMapData;
};

}  // namespace TamselPuzzle
