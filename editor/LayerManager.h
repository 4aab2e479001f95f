// Layer locks. Stand-in: keeps which layers are locked; greying the locked objects comes with the layer
// panel.
#pragma once

#include <array>

#include "editor/EditorLayer.h"

namespace TamselPuzzle {

class LayerManager {
  public:
    static bool IsLocking(EditorLayer layer);
    static void LockLayer(EditorLayer layer);
    static void UnlockLayer(EditorLayer layer);

  private:
    static inline std::array<bool, 4> _locks{};
};

}  // namespace TamselPuzzle
