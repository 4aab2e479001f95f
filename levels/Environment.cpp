// The weather of the game scene.
#include "levels/Environment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "levels/Global.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

namespace {
// Holds a table of weather presets and applies one of them to the scene at a time. Presets enter
// through the scene's entries (Awake) or the JSON assets (LoadPresets), and both fill _presets.
// SetEnv fetches one through GetPreset and passes it on to the snow, camera, fog, land materials,
// blocks and cloud sea. The static calls reach the table through Inst, so SetEnv changes nothing
// before Awake. Start applies Normal only if the table is filled by then, so LoadPresets has to
// run earlier for the scene to open with a weather.
constexpr EnvType kAllTypes[] = {EnvType::Normal, EnvType::Snow, EnvType::Sand};
}

std::string_view Environment::EnvTypeName(EnvType type) {
    switch (type) {
        case EnvType::Normal:
            return "Normal";
        case EnvType::Snow:
            return "Snow";
        case EnvType::Sand:
            return "Sand";
    }
    return "?";
}

void Environment::Awake() {
    Inst = this;
    _presets.clear();
    for (const auto& e : presetEntries)
        if (e.preset) _presets[e.envType] = *e.preset;
}

void Environment::OnDestroy() {
    // A newer instance may already have taken Inst, and destroying the old one must not clear it.
    if (Inst == this) Inst = nullptr;
}

bool Environment::LoadPresets() {
    bool ok = true;
    for (EnvType t : kAllTypes) {
        auto loaded = SettingsAsset::Load<EnvironmentPreset>(
            engine::Str("settings/EnvironmentPreset_", EnvTypeName(t), ".json"));
        for (const auto& e : loaded.errors) engine::Log::Error(e);
        // One failure keeps the result false, but the loop goes on. A preset that parsed with
        // errors is still stored, so the table can be full although this returns false.
        ok = ok && loaded.Ok();
        // An asset that is missing or not JSON gives no preset, so SetEnv reports it and changes nothing.
        if (!loaded.parsed) continue;
        // The copy must come before the move in the next line, which gives the value away to the
        // entry.
        _presets[t] = loaded.value;
        presetEntries.push_back({t, std::move(loaded.value)});
    }
    return ok;
}

const EnvironmentPreset* Environment::GetPreset(EnvType type) {
    if (Inst) {
        auto it = Inst->_presets.find(type);
        if (it != Inst->_presets.end()) return &it->second;
    }
    engine::Log::Error(engine::Str("[Environment] Missing preset for env type: ", EnvTypeName(type)));
    return nullptr;
}

void Environment::Start() {
    if (!_presets.empty()) SetEnv(EnvType::Normal);
}

void Environment::_applySky(const glm::vec4& sky) {
    // The sky colour fills the background, tints the shade and is the colour of the far haze.
    engine::Camera::main()->backgroundColor = sky;
    // The mix is 70% grey and 30% sky: a sky channel of 1.0 gives 0.42 * 0.7 + 0.3 = 0.594, and a
    // channel of 0 gives 0.294.
    engine::RenderSettings::ambientLight = glm::mix(glm::vec3(0.42f), glm::vec3(sky), 0.3f);
    engine::RenderSettings::fogColor = glm::vec3(sky);
    engine::RenderSettings::fogStart = FogStart;
    engine::RenderSettings::fogEnd = FogEnd;
}

void Environment::SetEnv(EnvType newType) {
    const EnvironmentPreset* preset = GetPreset(newType);
    if (!preset) return;
    // Inst cannot be null here, because GetPreset returns a preset only when there is an instance.
    Environment& env = *Inst;
    if (env.snow) env.snow->SetActive(newType == EnvType::Snow);
    // _applySky uses the main camera unchecked, so this test guards it. Without a camera
    // SkyBoxMaterial keeps its old value, while land and clouds still change.
    if (engine::Camera::main()) {
        if (env.postProcessVolume) *env.postProcessVolume = preset->postProcess;
        SkyBoxMaterial = preset->skyBoxMaterial;
        _applySky(Global::SharedMaterial(SkyBoxMaterial)->color);
    }
    for (std::size_t i = 0; i < env.landMaterials.size(); ++i) {
        // A preset with fewer textures than land materials is a content fault; the rest keep theirs.
        if (i >= preset->landTextures.size()) {
            engine::Log::Error(
                engine::Str("[Environment] preset ", EnvTypeName(newType), " has no land texture ", i));
            break;
        }
        const std::string& texture = preset->landTextures[i];
        if (env.landMaterials[i]) env.landMaterials[i]->mainTexture = texture;
        // Blocks are told of the slot's texture even when the land material in that slot is null.
        if (BlockTextureChanged) BlockTextureChanged(static_cast<int>(i), texture);
    }
    if (env.cloudSea) env.cloudSea->SetSharedMaterial(Global::SharedMaterial(preset->cloudMaterial()));
    CurrentEnvType = newType;
}

}  // namespace TamselPuzzle
