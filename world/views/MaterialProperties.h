// Float properties of a model part's material (such as "_UsePaintTexture"), beside its ModelRenderer.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class MaterialProperties : public engine::Component {
  public:
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 when not set.
    float GetFloat(const std::string& property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.f : it->second;
    }

    std::map<std::string, float> floats;
};

}  // namespace TamselPuzzle
