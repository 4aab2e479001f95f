// The whole-record map check: each rule refused by a record that breaks only it, and a refused map leaves
// the world as it was.
#include <gtest/gtest.h>

#include <functional>

#include "LoaderFixture.h"

namespace TamselPuzzle {
namespace {

// A small record that passes: two blocks with a piece each, a turn block, a trigger, a village, a shop,
// a two-car train and one goal.
GameSaveData ValidRecord() {
    // The rules below change entries by index, for example SpecialBlocks[1] for the trigger and
    // AttachObjects[2] for the creature, so the order of the entries matters. Several values sit
    // at the edge of their range, which also tests that the edge itself is accepted.
    GameSaveData r;
    r.Blocks = {{0, 0}, {1, 0}, {2, 0}};
    // The one entry here has index 0, so a rule that adds another expects its reason to name
    // Levels[1].
    r.Levels.Set({1, 0}, 2);
    r.InvisibleBlocks = {{2, 0}};
    // Parallel lists: the cell at an index takes the kind at the same index in BlockTypeId, so
    // both must have the same length.
    r.BlockTypeCoords = {{1, 0}};
    r.BlockTypeId = {1};
    r.SpecialBlocks.push_back({{0, 0}, false, "movable", 1, 120, false});
    // Group 5 and turn step 3 are the highest accepted; the rules below refuse 6 and 4.
    r.SpecialBlocks.push_back({{1, 0}, true, "trigger", 5, 3, false});
    r.AttachObjects.push_back({{0, 0}, "Route", "RouteStraight", 4, false});
    r.AttachObjects.push_back({{1, 0}, "Route", "RouteConner", 0, false});
    // A solo object's direction may go down to -5, while -6 is refused. Tracks must stay within 0
    // to 5.
    r.AttachObjects.push_back({{2, 0}, "Creature", "creature_human4", -5, false});
    // Direction 5 and paint colour 3 are both the last of their range.
    r.Factories.push_back({{0, 0}, "Factory", "factory6", 5, 3, false, false});
    r.Factories.push_back({{1, 0}, "Portal", "Portal", -5, 4, false, false});
    // Three parallel lists with one entry for each car: cell, part id and direction.
    r.Trains.push_back({{{0, 0}, {1, 0}}, {"TrainHead", "TrainCabin"}, {true, false}, false});
    GameSaveToyStack goal;
    goal.Number = 9;
    goal.StackList.push_back({1, false, 0, false, 0, 0, false, 3});
    r.GoalList.push_back(goal);
    return r;
}

// One row of the table: a label for failure messages, the change that spoils a valid record, and
// the text the refusal must contain.
struct Rule {
    const char* name;
    std::function<void(GameSaveData&)> breakIt;
    const char* reason;  // a piece of the one reason given
};

TEST(MapValidatorTest, ValidRecordPasses) {
    const MapCheckResult check = MapValidator::Validate(ValidRecord());
    EXPECT_TRUE(check) << check.reason;
    // A record with no entries passes too, so the check does not demand blocks, trains or goals.
    EXPECT_TRUE(MapValidator::Validate(GameSaveData{}));
}

TEST(MapValidatorTest, EachRuleRefusesARecordThatBreaksOnlyIt) {
    // The check reports a single reason, so a row that broke two rules could be refused for the
    // wrong one. That is why the changes below keep the rest of the record consistent.
    const Rule rules[] = {
        {"cell outside the field",
         [](auto& r) {
             // The rings run from 0 to 19, so 20 is the first cell past the edge along this axis.
             r.Blocks.push_back({20, 0});
         },
         "outside the field"},
        {"far cell, no overflow",
         [](auto& r) {
             // The two coordinates add up to -1, which looks harmless, and the magnitude of
             // INT32_MIN does not fit in 32 bits. A distance worked out in plain int would
             // overflow here.
             r.Blocks.push_back({INT32_MAX, INT32_MIN});
         },
         "outside"},
        {"too many blocks",
         [](auto& r) {
             // One more than the 1141 cells of the field. The copies all lie on a valid cell, and
             // the count has to be reported ahead of entries that now lack their block.
             r.Blocks.assign(1142, {0, 0});
         },
         "Blocks: 1142 entries"},
        {"level above 9",
         [](auto& r) {
             r.Levels.Set({0, 0}, 10);
         },
         "level 10"},
        {"level below 0",
         [](auto& r) {
             r.Levels.Set({0, 0}, -1);
         },
         "level -1"},
        {"level on no block",
         [](auto& r) {
             // Inside the field, since 5 + 5 is 10, so the missing block is what gets reported and
             // not the position.
             r.Levels.Set({5, 5}, 1);
         },
         "Levels[1]: no block"},
        {"hidden cell on no block",
         [](auto& r) {
             r.InvisibleBlocks.push_back({3, 3});
         },
         "no block"},
        {"block kinds not parallel", [](auto& r) { r.BlockTypeId.push_back(1); }, "BlockTypeCoords has 1"},
        {"block kind on no block",
         [](auto& r) {
             // Overwritten instead of appended, so the two lists keep equal length and the
             // parallel rule stays satisfied.
             r.BlockTypeCoords[0] = {4, 4};
         },
         "BlockTypeCoords[0]: no block"},
        {"special kind unknown", [](auto& r) { r.SpecialBlocks[0].Type = "spinner"; }, "'spinner'"},
        {"special kind missing", [](auto& r) { r.SpecialBlocks[0].Type.reset(); }, "'<none>'"},
        {"group 0", [](auto& r) { r.SpecialBlocks[0].Group = 0; }, "group 0"},
        {"group 6", [](auto& r) { r.SpecialBlocks[1].Group = 6; }, "group 6"},
        {"turn step 0", [](auto& r) { r.SpecialBlocks[1].Property = 0; }, "turn step 0"},
        {"turn step 4", [](auto& r) { r.SpecialBlocks[1].Property = 4; }, "turn step 4"},
        {"two triggers on a cell", [](auto& r) { r.SpecialBlocks.push_back(r.SpecialBlocks[1]); },
         "a second trigger"},
        {"track id unknown", [](auto& r) { r.AttachObjects[0].ObjectID = "RouteLoop"; }, "'RouteLoop'"},
        {"track port 6", [](auto& r) { r.AttachObjects[0].Direction = 6; }, "direction 6"},
        {"track port -1", [](auto& r) { r.AttachObjects[0].Direction = -1; }, "direction -1"},
        {"village id unknown",
         [](auto& r) {
             r.AttachObjects[2] = {{2, 0}, "Village", "village24", 0, false};
         },
         "'village24'"},
        {"creature id a village's", [](auto& r) { r.AttachObjects[2].ObjectID = "village1"; }, "'village1'"},
        {"solo direction -6", [](auto& r) { r.AttachObjects[2].Direction = -6; }, "direction -6"},
        {"attachment kind unknown", [](auto& r) { r.AttachObjects[2].ObjectType = "Tree"; }, "'Tree'"},
        {"two objects on a block",
         [](auto& r) {
             // The straight track of AttachObjects[0] already stands on this cell.
             r.AttachObjects[2].Coords = {0, 0};
         },
         "a second object"},
        {"building id unknown", [](auto& r) { r.Factories[0].ID = "factory8"; }, "'factory8'"},
        {"building catalog wrong", [](auto& r) { r.Factories[0].Type = "Gate"; }, "belongs to 'Factory'"},
        {"building direction 6", [](auto& r) { r.Factories[0].Direction = 6; }, "direction 6"},
        {"paint colour 4", [](auto& r) { r.Factories[0].NumberPara1 = 4; }, "paint colour 4"},
        {"portal group 5", [](auto& r) { r.Factories[1].NumberPara1 = 5; }, "colour group 5"},
        {"gate group -1",
         [](auto& r) {
             // Id and catalog change together; with one of them alone the mismatch between the two
             // would be the fault.
             r.Factories[1].ID = "Gate";
             r.Factories[1].Type = "Gate";
             r.Factories[1].NumberPara1 = -1;
         },
         "colour group -1"},
        {"two buildings on a cell",
         [](auto& r) {
             // The cell already holds Factories[0].
             r.Factories[1].Coords = {0, 0};
         },
         "a second building"},
        {"car lists not parallel", [](auto& r) { r.Trains[0].PartsDirection.pop_back(); }, "1 directions"},
        {"train without cars", [](auto& r) { r.Trains.push_back({}); }, "without cars"},
        {"car id unknown", [](auto& r) { r.Trains[0].PartsID[1] = "Wagon"; }, "'Wagon'"},
        {"car outside the field",
         [](auto& r) {
             r.Trains[0].PartsCoords[1] = {-20, 0};
         },
         "outside the field"},
        {"six goals", [](auto& r) { r.GoalList.assign(6, r.GoalList[0]); }, "6 goals"},
        {"five blocks in a goal",
         [](auto& r) { r.GoalList[0].StackList.assign(5, r.GoalList[0].StackList[0]); }, "5 blocks"},
        {"goal count 10", [](auto& r) { r.GoalList[0].Number = 10; }, "count 10"},
        {"toy colour 4", [](auto& r) { r.GoalList[0].StackList[0].Color = 4; }, "colour 4"},
        {"toy source 2", [](auto& r) { r.GoalList[0].StackList[0].SourceType = 2; }, "not a toy block"},
        // Pyramids take no holes.
        {"toy code not valid", [](auto& r) { r.GoalList[0].StackList[0].Subtract2 = 2; }, "'pyramid_102'"},
        {"weather unknown", [](auto& r) { r.envType = static_cast<EnvType>(3); }, "envType 3"},
        {"limit below 0", [](auto& r) { r.ResourceLimit->Set(ResType::Gate, -1); }, "ResourceLimit[Gate]"},
        // Numbers that later arithmetic doubles or adds to.
        {"track limit at the int range", [](auto& r) { r.ResourceLimit->Set(ResType::Track, INT32_MAX); },
         "ResourceLimit[Track]: 2147483647"},
        {"clock-tower period at the int range",
         [](auto& r) {
             // Doubling 2147483647 gives 4294967294, which no longer fits a 32-bit int. The tower
             // replaces the factory on its cell, so it does not count as a second building.
             r.Factories[0] = {{0, 0}, "ClockTower", "ClockTower", 0, INT32_MAX, false, false};
         },
         "period 2147483647"},
        {"clock-tower period at the bottom of the int range",
         [](auto& r) {
             // At this end, negating the value or subtracting from it is what overflows.
             r.Factories[0] = {{0, 0}, "ClockTower", "ClockTower", 0, INT32_MIN, false, false};
         },
         "period -2147483648"},
    };
    // If the starting record were refused, the rows below would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(MapValidator::Validate(ValidRecord()));
    for (const Rule& rule : rules) {
        // A fresh record for each row keeps one row's damage out of the next.
        GameSaveData r = ValidRecord();
        rule.breakIt(r);
        const MapCheckResult check = MapValidator::Validate(r);
        EXPECT_FALSE(check) << rule.name;
        // Being refused is not enough: the reason must contain the row's text, which shows that
        // the intended rule did it.
        EXPECT_NE(check.reason.find(rule.reason), std::string::npos) << rule.name << ": " << check.reason;
    }
}

TEST(MapValidatorTest, FieldIsTwentyRings) {
    // The centre plus rings 1 to 19 of 6k cells each: 1 + 6 * 190 = 1141.
    EXPECT_EQ(MapValidator::FieldCellCount, 1141);
    EXPECT_TRUE(MapValidator::IsInField({19, 0}));
    // In hex coordinates the third axis is minus the sum of the other two. Here it is 0, so the
    // cell is 19 steps from the centre.
    EXPECT_TRUE(MapValidator::IsInField({-19, 19}));
    // The sum is -20, which puts the third axis at 20, one ring too far.
    EXPECT_FALSE(MapValidator::IsInField({-19, -1}));
    // Both coordinates are small, but their sum of 20 is again past the last ring.
    EXPECT_FALSE(MapValidator::IsInField({10, 10}));
}

TEST_F(LoaderTest, CellsOfTheLaidOutFieldCountAsBlocks) {
    land->InitLandBlocks(false);
    GameSaveData r;
    r.Levels.Set({3, -3}, 4);  // a story map without Blocks, read into the laid-out field
    // Given the land, its laid-out cells count as blocks. Without it the same record has a level
    // on a cell with no block and is refused.
    EXPECT_TRUE(MapValidator::Validate(r, land));
    EXPECT_FALSE(MapValidator::Validate(r));
}

TEST_F(LoaderTest, RefusedMapLeavesTheWorldAsItWas) {
    BuildWorld();
    // The trip through encode and decode yields a separate copy, so later changes to the scene
    // cannot reach it.
    const GameSaveData before =
        *SaveFormat::Decode<GameSaveData>(SaveFormat::Encode(SystemTool::GetSceneData()));
    GameSaveData bad = ValidRecord();
    // ValidRecord has two buildings, so this one gets index 2. Its cell is free of buildings,
    // which leaves the direction as the single fault.
    bad.Factories.push_back({{2, 0}, "Factory", "manufacture", 9, 0, false, false});  // direction 9
    EXPECT_FALSE(SystemTool::LoadedGameDataToScene(bad, false));
    EXPECT_TRUE(log.Contains("[SystemTool] map refused: Factories[2]: direction 9"));
    // Stops the test on a wrong count, since the next line reads element 0.
    ASSERT_EQ(messages->shownTerms.size(), 1u);
    EXPECT_EQ(messages->shownTerms[0], SystemTool::MapRefusedTerm);
    EXPECT_TRUE(before == SystemTool::GetSceneData());
    EXPECT_EQ(*bad.Factories[2].ID, "manufacture");  // nothing was read
}

}  // namespace
}  // namespace TamselPuzzle
