// Checks a whole map record before the map reader touches the scene.
//
// Maps come from other players and from files anyone can edit, so every id, kind, range, list length and
// cell is checked first; the first fault found is the one reason given. A refused record changes nothing.
//
//   MapCheckResult check = MapValidator::Validate(record, Land::Inst);
//   if (!check) Log::Warning(check.reason);
#pragma once

#include <string>

#include "levels/save/GameSaveData.h"
#include "levels/save/IntVector2.h"

namespace TamselPuzzle {

class Land;

struct MapCheckResult {
    bool ok = true;
    std::string reason;  // empty when ok

    explicit operator bool() const { return ok; }
    static MapCheckResult Fine() { return {}; }
    static MapCheckResult Refused(std::string why) { return {false, std::move(why)}; }
};

class MapValidator {
  public:
    // The field: rings 0 to 19 around the centre cell.
    static constexpr int FieldRings = 20;
    static constexpr int FieldCellCount = 1 + 3 * (FieldRings - 1) * FieldRings;  // 1141
    static constexpr int MaxGoals = 5;
    static constexpr int MaxBlocksPerGoal = 4;
    static constexpr int MaxGoalNumber = 9;
    static constexpr int MaxLevel = 9;
    static constexpr int GroupCount = 5;  // turn blocks and triggers: 1..5; gates and portals: 0..4
    static constexpr int PaintColorCount = 4;
    // Clock-tower periods (in blocks) and resource limits beyond these never come round in play; the
    // bounds keep the run's and the resource check's arithmetic within int.
    static constexpr int MaxClockTowerPeriod = 1000000;
    static constexpr int MaxResourceLimit = 1000000;

    // land: the map the record will be read into; its blocks count as present for cells that the
    // record's Blocks lacks (a story map read into the laid-out field). Null: only the record's blocks.
    static MapCheckResult Validate(const GameSaveData& record, const Land* land = nullptr);

    static bool IsInField(const IntVector2& cell);
};

}  // namespace TamselPuzzle
