// Bounds-checked lookups into the scene's palettes and shared materials (Global.settings / Global.assets).
//
// A damaged or foreign map can carry a colour index the palette lacks; such an index gives none and a
// warning, never a read past the list.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene3d/Material.h"

namespace TamselPuzzle {

class ViewPalette {
  public:
    // Entry `index` of paintColorList; none without the settings or for an index outside the list.
    static std::optional<glm::vec4> PaintColor(int index);
    // Entry `index` of groupColorList; same rules.
    static std::optional<glm::vec4> GroupColor(int index);
    // The shared material of a locked object (matLocked); null without the asset settings.
    static std::shared_ptr<engine::Material> LockedMaterial();
};

}  // namespace TamselPuzzle
