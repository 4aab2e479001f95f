// A renderer's own material kept while it shows a temporary look (the lock material): the shared
// material, or the renderer's own painted copy, so the paint comes back with it.
#pragma once

#include <memory>

#include "engine/scene3d/Material.h"

namespace engine {
class MeshRenderer;
}

namespace TamselPuzzle {

class SavedMaterial {
  public:
    // Keeps the renderer's material (unless a look is already on) and gives it the shared `look`.
    void ShowLook(engine::MeshRenderer* renderer, std::shared_ptr<engine::Material> look);
    // Puts the kept material back when a look is on; otherwise the renderer keeps what it has.
    void Restore(engine::MeshRenderer* renderer);
    bool lookShown() const { return lookShown_; }

  private:
    std::shared_ptr<engine::Material> material_;
    bool instance_ = false;
    bool lookShown_ = false;
};

}  // namespace TamselPuzzle
