// Hands the scene's tuning values, palettes and shared materials to everyone (scene singleton).
#pragma once

#include "engine/core/Component.h"
#include "levels/GameGlobalAssetSettingData.h"
#include "levels/GameGlobalSettingData.h"

namespace TamselPuzzle {

class Global : public engine::Component {
  public:
    static inline Global* Inst = nullptr;

    GameGlobalSettingData settings;
    GameGlobalAssetSettingData assets;

    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // Reads both settings assets; errors are logged and the fields keep what could be read.
    // True when both loaded without an error.
    bool LoadAssets();

    // The material of the renderer on the first child of a track's scene object.
    static void TrackSetSolidMaterial(engine::GameObject* track);
    static void TrackSetPreviewMaterialValid(engine::GameObject* track);
    static void TrackSetPreviewMaterialNotValid(engine::GameObject* track);
};

}  // namespace TamselPuzzle
