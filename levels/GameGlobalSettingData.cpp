// Reading the scene's tuning values and palettes.
#include "levels/GameGlobalSettingData.h"

#include "levels/SettingsReader.h"

namespace TamselPuzzle {

namespace {
// Fills the scene's tuning values from JSON and answers palette lookups by index. Read starts from
// a default-built struct and overwrites its fields one by one. The three palette getters share
// this bounds check, so an index outside the list gives null and callers must test for it. The
// pointer goes into the list itself and holds only until that list is changed or replaced.
const glm::vec4* At(const std::vector<glm::vec4>& list, int index) {
    // With four colours, indexes 0 to 3 pass while 4 and -1 give null; an empty list gives null
    // for every index. The cast keeps the comparison signed.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[index];
}
}  // namespace

const glm::vec4* GameGlobalSettingData::PaintColor(int index) const {
    return At(paintColorList, index);
}
const glm::vec4* GameGlobalSettingData::PaintUiColor(int index) const {
    return At(paintUiColorList, index);
}
const glm::vec4* GameGlobalSettingData::GroupColor(int index) const {
    return At(groupColorList, index);
}

GameGlobalSettingData GameGlobalSettingData::Read(engine::Json::Reader& r) {
    GameGlobalSettingData s;
    // Passing the field's own value as the fallback keeps the default in the header alone: 16 when
    // the asset leaves it out.
    s.cloudMapPerPage = r.Int("cloudMapPerPage", s.cloudMapPerPage);
    // Without this test a missing list could not keep its six zeros. A list that is present
    // replaces them whole, so its length need not be six.
    if (r.Has("chapterCoinList")) s.chapterCoinList = SettingsReader::IntList(r, "chapterCoinList");
    s.paintUiColorList = SettingsReader::ColorList(r, "paintUiColorList");
    s.paintColorList = SettingsReader::ColorList(r, "paintColorList");
    s.groupColorList = SettingsReader::ColorList(r, "groupColorList");
    // The trigger and delay fields pass a literal 0 as the fallback, which overwrites the struct's
    // initial value. A new default for one of them has to be set here as well as in the header.
    s.aniTriggerGridManufacture = r.Int("aniTriggerGridManufacture", 0);
    s.aniTriggerGridFactory1 = r.Int("aniTriggerGridFactory1", 0);
    s.aniTriggerGridFactory2 = r.Int("aniTriggerGridFactory2", 0);
    s.aniTriggerGridFactory3 = r.Int("aniTriggerGridFactory3", 0);
    s.aniTriggerGridFactory4 = r.Int("aniTriggerGridFactory4", 0);
    s.aniTriggerGridFactory5 = r.Int("aniTriggerGridFactory5", 0);
    s.aniTriggerGridFactory6 = r.Int("aniTriggerGridFactory6", 0);
    s.aniTriggerGridFactory7 = r.Int("aniTriggerGridFactory7", 0);
    s.aniTriggerGridWarehouse = r.Int("aniTriggerGridWarehouse", 0);
    s.aniDelayManufacture = r.Float("aniDelayManufacture", 0.f);
    s.aniDelayFactory1 = r.Float("aniDelayFactory1", 0.f);
    s.aniDelayFactory2 = r.Float("aniDelayFactory2", 0.f);
    s.aniDelayFactory3 = r.Float("aniDelayFactory3", 0.f);
    s.aniDelayFactory4 = r.Float("aniDelayFactory4", 0.f);
    s.aniDelayFactory5 = r.Float("aniDelayFactory5", 0.f);
    s.aniDelayFactory6 = r.Float("aniDelayFactory6", 0.f);
    s.aniDelayFactory7 = r.Float("aniDelayFactory7", 0.f);
    s.aniDelayWarehouse = r.Float("aniDelayWarehouse", 0.f);
    // The margins and the threshold have defaults other than zero (30, 45 and 0.15), so they fall
    // back on their own current values.
    s.touchSceneBoundaryMarginX = r.Float("touchSceneBoundaryMarginX", s.touchSceneBoundaryMarginX);
    s.touchSceneBoundaryMarginZ = r.Float("touchSceneBoundaryMarginZ", s.touchSceneBoundaryMarginZ);
    s.touchReleaseThresdhold = r.Float("touchReleaseThresdhold", s.touchReleaseThresdhold);
    return s;
}

}  // namespace TamselPuzzle
