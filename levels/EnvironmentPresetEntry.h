// One weather preset of the scene by weather; the preset may be missing.
#pragma once

#include <optional>

#include "levels/EnvType.h"
#include "levels/EnvironmentPreset.h"

namespace TamselPuzzle {

struct EnvironmentPresetEntry {
    EnvType envType = EnvType::Normal;
    std::optional<EnvironmentPreset> preset;
};

}  // namespace TamselPuzzle
