// Reads what a renderer draws without making the renderer take its own material copy.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene3d/MeshRenderer.h"

namespace MaterialProbe {

inline const std::string kInstanceSuffix = " (Instance)";

// The material's name, without the suffix of a renderer's own copy.
inline std::string Name(const engine::MeshRenderer* r) {
    if (!r || !r->sharedMaterial()) return {};
    std::string name = r->sharedMaterial()->name;
    if (name.size() >= kInstanceSuffix.size() &&
        name.compare(name.size() - kInstanceSuffix.size(), kInstanceSuffix.size(), kInstanceSuffix) == 0)
        name.resize(name.size() - kInstanceSuffix.size());
    return name;
}

inline glm::vec4 Color(const engine::MeshRenderer* r, const char* property) {
    return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor(property) : glm::vec4(0.f);
}

inline float Float(const engine::MeshRenderer* r, const char* property) {
    return r && r->sharedMaterial() ? r->sharedMaterial()->GetFloat(property) : 0.f;
}

inline glm::vec4 Paint(const engine::MeshRenderer* r) {
    return Color(r, "_PaintColor");
}

}  // namespace MaterialProbe
