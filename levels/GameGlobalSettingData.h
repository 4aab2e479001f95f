// Tuning values and palettes of the scene. Stand-in with the defaults of a new asset; the asset file comes
// later.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace TamselPuzzle {

struct GameGlobalSettingData {
    int cloudMapPerPage = 16;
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
};

}  // namespace TamselPuzzle
