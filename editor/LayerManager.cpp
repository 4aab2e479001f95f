// Layer locks (stand-in).
#include "editor/LayerManager.h"

namespace TamselPuzzle {

namespace {
bool inRange(EditorLayer layer) {
    const int i = static_cast<int>(layer);
    return i >= 0 && i < 4;
}
}  // namespace

bool LayerManager::IsLocking(EditorLayer layer) {
    return inRange(layer) && _locks[static_cast<std::size_t>(layer)];
}

void LayerManager::LockLayer(EditorLayer layer) {
    if (inRange(layer)) _locks[static_cast<std::size_t>(layer)] = true;
}

void LayerManager::UnlockLayer(EditorLayer layer) {
    if (inRange(layer)) _locks[static_cast<std::size_t>(layer)] = false;
}

}  // namespace TamselPuzzle
