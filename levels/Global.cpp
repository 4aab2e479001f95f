// Loading the global settings and the track material switches.
#include "levels/Global.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

namespace {
// Loads the two settings assets and hands out one shared material object per name. GetMaterial
// makes an object on first request and keeps it in _materials, and GetMaterials caches whole lists
// of them on top. A reload changes those objects in place, so whoever holds one gets the new
// colour and texture without asking again. The track switches end in this helper, which reads the
// chosen name field from the assets and quietly does nothing when the track, the Global, the first
// child or its renderer is absent.
void SetFirstChildMaterial(engine::GameObject* track, const std::string GameGlobalAssetSettingData::*field) {
    if (!track || !Global::Inst) return;
    auto* child = track->transform()->GetChild(0);
    if (!child) return;
    auto* r = child->gameObject()->GetComponent<engine::MeshRenderer>();
    if (r) r->SetSharedMaterial(Global::Inst->GetMaterial(Global::Inst->assets.*field));
}
}  // namespace

bool Global::LoadAssets() {
    auto s = SettingsAsset::Load<GameGlobalSettingData>(GameGlobalSettingData::kAssetName);
    auto a = SettingsAsset::Load<GameGlobalAssetSettingData>(GameGlobalAssetSettingData::kAssetName);
    for (const auto& e : s.errors) engine::Log::Error(e);
    for (const auto& e : a.errors) engine::Log::Error(e);
    // The values are taken over even when errors were logged, replacing the earlier settings as a
    // whole.
    settings = std::move(s.value);
    assets = std::move(a.value);
    // Must come after the assignment to assets, which it reads.
    _applyAssetMaterials();
    return s.Ok() && a.Ok();
}

void Global::_applyAssetMaterials() {
    // Makes the objects for names not yet requested. The loop below then refreshes the whole
    // table, including names that the asset no longer has: those turn white and lose their texture
    // but stay the same object.
    for (const MaterialData& data : assets.materials) GetMaterial(data.name);
    for (auto& [name, material] : _materials) {
        const MaterialData* data = assets.FindMaterial(name);
        material->color = data ? data->color : glm::vec4(1.f);
        material->mainTexture = data ? data->texture : std::string();
    }
}

std::shared_ptr<engine::Material> Global::GetMaterial(const std::string& name) {
    auto it = _materials.find(name);
    if (it != _materials.end()) return it->second;
    auto material = std::make_shared<engine::Material>(name);
    if (const MaterialData* data = assets.FindMaterial(name)) {
        material->color = data->color;
        material->mainTexture = data->texture;
    }
    _materials.emplace(name, material);
    return material;
}

const std::vector<std::shared_ptr<engine::Material>>& Global::GetMaterials(
    const std::vector<std::string>& names) {
    // A name's material never changes once made, so a list's lookups stay good while its names do.
    for (const MaterialList& cached : _materialLists) {
        // Names are compared by content and order, so the same names in another order make a
        // second list.
        if (cached.names == names) return cached.materials;
    }
    // Eight lists are kept. A ninth drops the one made first, however recently it was used, and
    // ends any reference to it, so callers should not hold a result across calls with other lists.
    if (_materialLists.size() >= 8) _materialLists.pop_front();
    MaterialList list{names, {}};
    for (const std::string& name : names) list.materials.push_back(GetMaterial(name));
    _materialLists.push_back(std::move(list));
    return _materialLists.back().materials;
}

std::shared_ptr<engine::Material> Global::SharedMaterial(const std::string& name) {
    if (Inst) return Inst->GetMaterial(name);
    // Each call here makes a separate object without the asset's colour or texture, so two callers
    // do not share it.
    return std::make_shared<engine::Material>(name);
}

// Passes which field to read instead of its value, so a name changed by a reload is used from the
// next call on.
void Global::TrackSetSolidMaterial(engine::GameObject* track) {
    SetFirstChildMaterial(track, &GameGlobalAssetSettingData::matTrack);
}

void Global::TrackSetPreviewMaterialValid(engine::GameObject* track) {
    SetFirstChildMaterial(track, &GameGlobalAssetSettingData::matTrackPreview);
}

void Global::TrackSetPreviewMaterialNotValid(engine::GameObject* track) {
    SetFirstChildMaterial(track, &GameGlobalAssetSettingData::matTrackPreviewNotValid);
}

}  // namespace TamselPuzzle
