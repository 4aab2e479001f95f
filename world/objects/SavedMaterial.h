// A renderer's own material kept while it shows a temporary look (the lock material): the shared
// material, or the renderer's own painted copy, so the paint comes back with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene3d/Material.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace TamselPuzzle {

class SavedMaterial {
  public:
    // Keeps the renderer's material (unless a look is already on) and gives it the shared `look`.
    void ShowLook(engine::MeshRenderer* renderer, std::shared_ptr<engine::Material> look);
    // Puts the kept material back when a look is on; otherwise the renderer keeps what it has.
    void Restore(engine::MeshRenderer* renderer);
    bool lookShown() const { return lookShown_; }

    // Shows `look` on (or takes it off) every model part that has a renderer and a kept slot.
    static void ShowLookOnAll(const std::vector<engine::GameObject*>& models,
                              std::vector<SavedMaterial>& kept, bool on,
                              const std::shared_ptr<engine::Material>& look);

  private:
    std::shared_ptr<engine::Material> material_;
    bool instance_ = false;
    bool lookShown_ = false;
};

}  // namespace TamselPuzzle
