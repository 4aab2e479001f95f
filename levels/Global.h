// Hands the scene's tuning values, palettes and shared materials to everyone (scene singleton).
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene3d/Material.h"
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

    // The shared material of the name, made on first use from the asset's entry of that name (a plain
    // white one when the asset has none) and the same object for every renderer after that.
    std::shared_ptr<engine::Material> GetMaterial(const std::string& name);
    // GetMaterial of every name of a list (the blocks' earth and water lists), looked up once while the
    // list keeps its names: a map's columns ask for one on every piece.
    const std::vector<std::shared_ptr<engine::Material>>& GetMaterials(const std::vector<std::string>& names);
    // Inst's material of the name; without a Global, a new plain material of that name.
    static std::shared_ptr<engine::Material> SharedMaterial(const std::string& name);

    // The material of the renderer on the first child of a track's scene object.
    static void TrackSetSolidMaterial(engine::GameObject* track);
    static void TrackSetPreviewMaterialValid(engine::GameObject* track);
    static void TrackSetPreviewMaterialNotValid(engine::GameObject* track);

  private:
    // Puts the asset's colour and texture onto every material made so far, in place.
    void _applyAssetMaterials();

    std::map<std::string, std::shared_ptr<engine::Material>> _materials;
    struct MaterialList {
        std::vector<std::string> names;
        std::vector<std::shared_ptr<engine::Material>> materials;
    };
    std::deque<MaterialList> _materialLists;  // a deque: a new list leaves the handed-out ones in place
};

}  // namespace TamselPuzzle
