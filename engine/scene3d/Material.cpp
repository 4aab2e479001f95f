/*
 * Reads named material properties. The Find methods tell an unset property from a stored zero; the
 * Get methods build on them and substitute zero.
 */
#include "engine/scene3d/Material.h"

namespace engine {

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) != 0 || colors_.count(property) != 0;
}

float Material::GetFloat(const std::string& property) const {
    return FindFloat(property).value_or(0.f);
}

glm::vec4 Material::GetColor(const std::string& property) const {
    return FindColor(property).value_or(glm::vec4(0.f));
}

std::optional<float> Material::FindFloat(const std::string& property) const {
    // Uses find because operator[] would insert the missing name, and is not available on a const
    // map.
    auto it = floats_.find(property);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

std::optional<glm::vec4> Material::FindColor(const std::string& property) const {
    auto it = colors_.find(property);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
