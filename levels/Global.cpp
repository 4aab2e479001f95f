// Loading the global settings and the track material switches.
#include "levels/Global.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/SettingsAsset.h"
#include "world/objects/ModelRenderer.h"

namespace TamselPuzzle {

namespace {
void SetFirstChildMaterial(engine::GameObject* track, const std::string GameGlobalAssetSettingData::*field) {
    if (!track || !Global::Inst) return;
    auto* child = track->transform()->GetChild(0);
    if (!child) return;
    auto* r = child->gameObject()->GetComponent<ModelRenderer>();
    if (r) r->material = Global::Inst->assets.*field;
}
}  // namespace

bool Global::LoadAssets() {
    auto s = SettingsAsset::Load<GameGlobalSettingData>(GameGlobalSettingData::kAssetName);
    auto a = SettingsAsset::Load<GameGlobalAssetSettingData>(GameGlobalAssetSettingData::kAssetName);
    for (const auto& e : s.errors) engine::Log::Error(e);
    for (const auto& e : a.errors) engine::Log::Error(e);
    settings = std::move(s.value);
    assets = std::move(a.value);
    return s.Ok() && a.Ok();
}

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
