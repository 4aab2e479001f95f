// The weather of the game scene (scene singleton): applies a preset's camera effects, sky box, land
// textures and cloud sea, and keeps the weather in force for the map writer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "levels/EnvType.h"
#include "levels/EnvironmentPreset.h"
#include "levels/EnvironmentPresetEntry.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace TamselPuzzle {

class Environment : public engine::Component {
  public:
    static inline Environment* Inst = nullptr;
    static inline EnvType CurrentEnvType = EnvType::Normal;
    // The sky box material in force; the renderer draws it.
    static inline std::string SkyBoxMaterial;

    // The camera's post-processing profile slot; none: no volume in the scene.
    std::string* postProcessVolume = nullptr;
    std::vector<EnvironmentPresetEntry> presetEntries;
    std::map<EnvType, EnvironmentPreset> _presets;
    engine::GameObject* snow = nullptr;
    // The shared land materials (Global's) whose main textures follow the weather.
    std::vector<std::shared_ptr<engine::Material>> landMaterials;
    engine::MeshRenderer* cloudSea = nullptr;

    // Every block of the map takes land texture `slot` (LandBlock::ChangeTextureWithEnv over
    // Land::Blocks); set by whoever builds the map.
    static inline std::function<void(int slot, const std::string& texture)> BlockTextureChanged;

    // Builds the preset table from the entries; later entries of a weather win, empty ones are skipped.
    void Awake() override;
    // The first frame of the scene is in fair weather (when the presets are there).
    void Start() override;
    void OnDestroy() override;

    // Nothing changes when there is no preset for the weather (the error is logged).
    static void SetEnv(EnvType newType);
    // The preset of a weather; none, with the error logged, when there is no instance or preset.
    static const EnvironmentPreset* GetPreset(EnvType type);

    // Presets from the assets "settings/EnvironmentPreset_<Normal|Snow|Sand>.json" into the entries
    // and the table; errors are logged. True when all three loaded cleanly.
    bool LoadPresets();

    static std::string_view EnvTypeName(EnvType type);

    // Distance from the camera where the haze starts and where it hides everything.
    static constexpr float FogStart = 90.f;
    static constexpr float FogEnd = 240.f;

  private:
    static void _applySky(const glm::vec4& sky);
};

}  // namespace TamselPuzzle
