// The look of one weather: camera effects, sky box, land textures and the cloud sea.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace TamselPuzzle {

struct EnvironmentPreset {
    std::string postProcess;                // post-processing profile name
    std::string skyBoxMaterial;             // material name
    std::vector<std::string> landTextures;  // one per slot of Environment::landMaterials
    std::string cloudMaterialHigh;
    std::string cloudMaterialLow;

    // The cloud sea's material for the engine's current quality level (low below 4).
    const std::string& cloudMaterial() const { return GetCloudMaterial(); }
    const std::string& GetCloudMaterial() const;
    const std::string& GetCloudMaterial(int qualityLevel) const;

    static EnvironmentPreset Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
