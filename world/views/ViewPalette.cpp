// Bounds-checked palette lookups.
#include "world/views/ViewPalette.h"

#include <vector>

#include "engine/core/Log.h"
#include "levels/Global.h"

namespace TamselPuzzle {
namespace {

// Both colour getters go through this one check, and listName only serves to tell in the warning
// which palette was too short.
std::optional<glm::vec4> Lookup(const std::vector<glm::vec4>& list, int index, const char* listName) {
    // With five entries, 0 to 4 pass while -1 and 5 give none. The size is cast to int to keep the
    // comparison signed, and the negative test must precede the size_t cast below, which would
    // turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning(std::string(listName) + " has no entry " + std::to_string(index));
        return std::nullopt;
    }
    return list[static_cast<size_t>(index)];
}

}  // namespace

std::optional<glm::vec4> ViewPalette::PaintColor(int index) {
    if (!Global::Inst) return std::nullopt;
    return Lookup(Global::Inst->settings.paintColorList, index, "paintColorList");
}

std::optional<glm::vec4> ViewPalette::GroupColor(int index) {
    if (!Global::Inst) return std::nullopt;
    return Lookup(Global::Inst->settings.groupColorList, index, "groupColorList");
}

std::shared_ptr<engine::Material> ViewPalette::LockedMaterial() {
    if (!Global::Inst) return nullptr;
    return Global::Inst->GetMaterial(Global::Inst->assets.matLocked);
}

}  // namespace TamselPuzzle
