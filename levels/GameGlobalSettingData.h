// Tuning values and palettes of the scene (held by Global::settings), read from its settings asset.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/data/Json.h"

namespace TamselPuzzle {

struct GameGlobalSettingData {
    static constexpr std::string_view kAssetName = "settings/GameGlobalSettingData.json";

    int cloudMapPerPage = 16;
    // Coins of each chapter's label on the chapter select page (one per progress chapter slot).
    std::vector<int> chapterCoinList = std::vector<int>(6, 0);
    std::vector<glm::vec4> paintUiColorList;
    std::vector<glm::vec4> paintColorList;
    std::vector<glm::vec4> groupColorList;
    int aniTriggerGridManufacture = 0;
    int aniTriggerGridFactory1 = 0;
    int aniTriggerGridFactory2 = 0;
    int aniTriggerGridFactory3 = 0;
    int aniTriggerGridFactory4 = 0;
    int aniTriggerGridFactory5 = 0;
    int aniTriggerGridFactory6 = 0;
    int aniTriggerGridFactory7 = 0;
    int aniTriggerGridWarehouse = 0;
    float aniDelayManufacture = 0.f;
    float aniDelayFactory1 = 0.f;
    float aniDelayFactory2 = 0.f;
    float aniDelayFactory3 = 0.f;
    float aniDelayFactory4 = 0.f;
    float aniDelayFactory5 = 0.f;
    float aniDelayFactory6 = 0.f;
    float aniDelayFactory7 = 0.f;
    float aniDelayWarehouse = 0.f;
    float touchSceneBoundaryMarginX = 30.f;
    float touchSceneBoundaryMarginZ = 45.f;
    float touchReleaseThresdhold = 0.15f;

    // Palette entries by index; none outside the list (a damaged map may carry any number).
    const glm::vec4* PaintColor(int index) const;
    const glm::vec4* PaintUiColor(int index) const;
    const glm::vec4* GroupColor(int index) const;

    static GameGlobalSettingData Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
