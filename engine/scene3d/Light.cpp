// The registry of lights the renderer reads.
#include "engine/scene3d/Light.h"

#include <algorithm>

namespace engine {
namespace {
// Tracks enabled lights in one shared list, which OnEnable appends to and OnDisable removes from.
std::vector<Light*>& Lights() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

const std::vector<Light*>& Light::All() {
    return Lights();
}

void Light::OnEnable() {
    auto& all = Lights();
    // The search keeps a repeated enable from listing the light twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Light::OnDisable() {
    auto& all = Lights();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
