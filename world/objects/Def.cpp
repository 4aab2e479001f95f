// The tool name table.
#include "world/objects/Def.h"

#include <utility>
#include <vector>

#include "engine/data/Localization.h"
#include "world/objects/KeyNotFoundError.h"

namespace TamselPuzzle {

// Both maps stay empty until the first lookup or CheckInit call fills them.
std::unordered_map<ToolType, std::string> Def::_toolType2Name;
std::unordered_map<std::string, ToolType> Def::_name2ToolType;
bool Def::_inited = false;

namespace {

std::vector<std::pair<ToolType, std::string>> ToolNamePairs() {
    std::vector<std::pair<ToolType, std::string>> pairs = {
        {ToolType::TrackSingleStraight, "single_straight"},
        {ToolType::TrackSingleConner, "single_conner"},
        {ToolType::TrackSingleSlope, "single_slope"},
        {ToolType::TrackSingleSlopeConner1, "single_slope_conner1"},
        {ToolType::TrackSingleSlopeConner2, "single_slope_conner2"},
        {ToolType::BlockLower, "Tool Lower Block"},
        {ToolType::BlockRaise, "Tool Raise Block"},
        {ToolType::BlockWater, "Tool Water Block"},
        {ToolType::BlockEarth, "Tool Earth Block"},
        {ToolType::BlockHide, "Tool Hide Block"},
        {ToolType::BlockShow, "Tool Show Block"},
        {ToolType::BlockSetActive, "Set Active Block"},
        {ToolType::TrainAdd, "Train"},
        {ToolType::Erase, "Tool Erase"},
        {ToolType::Mark, "Solution Mark"},
        {ToolType::UnMark, "Solution Unmark"},
        {ToolType::TriggerAdd, "Add Trigger"},
        {ToolType::CraneClockTower, "ClockTower"},
        {ToolType::CranePortal, "Portal"},
        {ToolType::CraneGate, "Gate"},
        {ToolType::CraneWarehouse, "Warehouse"},
        {ToolType::FactoryManufactureA, "manufacture_a"},
        {ToolType::FactoryManufactureB, "manufacture_b"},
        {ToolType::FactoryAssembly, "assembly"},
    };
    // Relies on the tools of a series having consecutive enum values. Numbers start at 1 without
    // zero padding, so Village01 plus 4 is named "village5"; inserting a value inside a series
    // would shift the names after it.
    auto numbered = [&pairs](ToolType first, int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            pairs.emplace_back(static_cast<ToolType>(static_cast<int>(first) + i),
                               prefix + std::to_string(i + 1));
        }
    };
    // These four series add 7 + 12 + 4 + 23 = 46 names to the 24 listed above, which makes the 70
    // of ToolNameCount. Change the counts together with the enum and that constant.
    numbered(ToolType::StationScale, 7, "factory");
    numbered(ToolType::Creature01, 12, "creature");
    numbered(ToolType::CreatureHuman1, 4, "creature_human");
    numbered(ToolType::Village01, 23, "village");
    return pairs;
}

}  // namespace

void Def::_build() {
    _toolType2Name.clear();
    _name2ToolType.clear();
    // emplace keeps the first name given for a tool and ignores later ones.
    for (auto& [tool, name] : ToolNamePairs()) _toolType2Name.emplace(tool, name);
    // The reverse map is filled from the forward one, so it holds no name that its tool does not
    // carry. Names must be unique: if two tools shared one, the map's unspecified order would pick
    // the winner.
    for (const auto& [tool, name] : _toolType2Name) _name2ToolType.emplace(name, tool);
    // Set last, so if building throws, the next lookup starts again from cleared maps.
    _inited = true;
}

void Def::CheckInit() {
    if (!_inited) _build();
}

ToolType Def::Name2ToolType(std::string_view name) {
    CheckInit();
    // The match is exact, including case and spaces. The map is keyed by std::string, so the view
    // is copied for the search.
    auto it = _name2ToolType.find(std::string(name));
    if (it == _name2ToolType.end()) throw KeyNotFoundError("no tool is named '" + std::string(name) + "'");
    return it->second;
}

const std::string& Def::ToolType2Name(ToolType t) {
    CheckInit();
    auto it = _toolType2Name.find(t);
    if (it == _toolType2Name.end()) {
        throw KeyNotFoundError("tool " + std::to_string(static_cast<int>(t)) + " has no name");
    }
    // The reference points into the table and stays valid because the table is not rebuilt once
    // _inited is set.
    return it->second;
}

std::string Def::LocalEmptyFieldMapTitle() {
    // Looked up on each call, not stored with the tool names.
    return engine::Localization::Get("Menu/level_title_placeholder");
}

std::string Def::LocalEmptyFieldMapDesc() {
    return engine::Localization::Get("Menu/level_info_placeholder");
}

}  // namespace TamselPuzzle
