// Layer names: a fixed table of 32 entries.
#include "engine/scene3d/LayerMask.h"

#include <array>

namespace engine {
namespace {
// Holds one process-wide name table, indexed by layer, that the lookups and mask building share.
// Names need not be unique: a search returns the lowest matching layer.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names;
    return names;
}
}  // namespace

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kLayerCount) return none;
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (Names()[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Layers 3 and 10 give 8 | 1024 = 1032. The unsigned 1 lets layer 31 use the top bit
        // without signed overflow.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::ClearNames() {
    for (auto& n : Names()) n.clear();
}

}  // namespace engine
