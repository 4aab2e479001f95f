// Hands the scene's settings and shared assets to everyone. Stand-in: plain values; the asset loader comes
// later.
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
};

}  // namespace TamselPuzzle
