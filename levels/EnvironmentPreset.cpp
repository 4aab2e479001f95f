// Reading a weather preset, and its cloud sea by quality level.
#include "levels/EnvironmentPreset.h"

#include "engine/core/QualitySettings.h"
#include "levels/SettingsReader.h"

namespace TamselPuzzle {

// Reads a weather preset from JSON and picks its cloud sea material by quality level. The form
// without an argument asks the engine for the level at each call, so a changed level shows only at
// the next lookup. The returned reference points into the preset and must not outlive it.
const std::string& EnvironmentPreset::GetCloudMaterial() const {
    return GetCloudMaterial(engine::QualitySettings::level);
}

const std::string& EnvironmentPreset::GetCloudMaterial(int qualityLevel) const {
    return qualityLevel < 4 ? cloudMaterialLow : cloudMaterialHigh;
}

EnvironmentPreset EnvironmentPreset::Read(engine::Json::Reader& r) {
    EnvironmentPreset p;
    p.postProcess = r.String("postProcess", "");
    p.skyBoxMaterial = r.String("skyBoxMaterial", "");
    p.landTextures = SettingsReader::StringList(r, "landTextures");
    p.cloudMaterialHigh = r.String("cloudMaterialHigh", "");
    p.cloudMaterialLow = r.String("cloudMaterialLow", "");
    return p;
}

}  // namespace TamselPuzzle
