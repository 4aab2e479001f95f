// Stations: the kind tables with their errors, placing and removing, open states, masks and turns.
#include <gtest/gtest.h>

#include "MaterialProbe.h"
#include "ObjectsFixture.h"
#include "engine/scene3d/Pools.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/Manufacture.h"
#include "world/views/Factory.h"

namespace TamselPuzzle {
namespace {

using Mask = std::array<bool, 6>;

// Drives the building slot of a block through its cycle: lookups between kind, pool model,
// catalog, resource, editor tool and text id, then adding, replacing, opening, turning and
// removing. A table of building kinds feeds the lookup test, which also adds the kinds one after
// another to the same slot. Tests that need a slot take it from a fresh block, change it through
// its methods, and read back its fields, its views and the pool counts. Several refused calls are
// followed by a look at the slot, which must be as it was before.
struct KindRow {
    StationType type;
    const char* poolId;
    const char* catalog;
    ResType resType;
    ToolType tool;
    const char* textId;
};

// The three producer kinds share the pool model "manufacture" and differ in tool, text id and
// resource. The text id therefore has its own column: looking a kind up by pool id could not tell
// them apart.
const KindRow kKinds[] = {
    {StationType::Gate, "Gate", "Gate", ResType::Gate, ToolType::CraneGate, "Gate"},
    {StationType::Portal, "Portal", "Portal", ResType::Portal, ToolType::CranePortal, "Portal"},
    {StationType::Warehouse, "Warehouse", "Warehouse", ResType::Warehouse, ToolType::CraneWarehouse,
     "Warehouse"},
    {StationType::ClockTower, "ClockTower", "ClockTower", ResType::ClockTower, ToolType::CraneClockTower,
     "ClockTower"},
    {StationType::Scale, "factory1", "Factory", ResType::Scale, ToolType::StationScale, "factory1"},
    {StationType::Squash, "factory2", "Factory", ResType::Squash, ToolType::StationSquash, "factory2"},
    {StationType::Pull, "factory3", "Factory", ResType::Pull, ToolType::StationPull, "factory3"},
    {StationType::Polish, "factory4", "Factory", ResType::Polish, ToolType::StationPolish, "factory4"},
    {StationType::Cut, "factory5", "Factory", ResType::Cut, ToolType::StationCut, "factory5"},
    {StationType::Paint, "factory6", "Factory", ResType::Paint, ToolType::StationPaint, "factory6"},
    {StationType::Subtract, "factory7", "Factory", ResType::Subtract, ToolType::StationSubtract, "factory7"},
    {StationType::Assembly, "assembly", "Factory", ResType::Assembly, ToolType::FactoryAssembly, "assembly"},
    {StationType::Produce, "manufacture", "Factory", ResType::None, ToolType::FactoryManufacture,
     "manufacture"},
    {StationType::ProduceA, "manufacture", "Factory", ResType::ProduceA, ToolType::FactoryManufactureA,
     "manufacture_a"},
    {StationType::ProduceB, "manufacture", "Factory", ResType::ProduceB, ToolType::FactoryManufactureB,
     "manufacture_b"},
};

using StationTest = ObjectsTest;

TEST_F(StationTest, KindTableAndItsLookups) {
    Station& s = *Block(0, 0)->Station;
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.poolId);
        EXPECT_EQ(Station::GetPoolId(row.type), row.poolId);
        EXPECT_EQ(Station::GetResType(row.type), row.resType);
        EXPECT_EQ(Station::GetTypeIdFromEditorTool(row.tool), row.type);
        EXPECT_EQ(Station::_getTypeIdFromString(row.textId), row.type);
        EXPECT_EQ(Station::_getCatalogFromTypeId(row.type), row.catalog);
        // The slot is not emptied between rows, so from the second row on Add also has to replace
        // the building of the row before.
        s.Add(row.type);
        EXPECT_FALSE(s.IsEmpty());
        EXPECT_EQ(s.Catalog.value(), row.catalog);
        EXPECT_EQ(s.GetStationObject()->name(), row.poolId);
        // These two expectations compare enumerator values, so they depend on the order of
        // StationType. A new kind placed between Scale and Subtract, or after Produce, would be
        // expected to answer as its neighbours do.
        EXPECT_EQ(s.IsFactory(), row.type >= StationType::Scale && row.type <= StationType::Subtract);
        EXPECT_EQ(s.IsManufacture(), row.type >= StationType::Produce);
        EXPECT_EQ(s.IsWareHouse(), row.type == StationType::Warehouse);
    }
    // Replacing a building returns the old model to the pool.
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", "factory1"), 1);
    // The resource lookup answers None for an unknown or out-of-range kind, whereas the pool id
    // lookup throws for the same two values.
    EXPECT_EQ(Station::GetResType(StationType::UnKnow), ResType::None);
    EXPECT_EQ(Station::GetResType(static_cast<StationType>(16)), ResType::None);
}

TEST_F(StationTest, TableErrorsNameTheirParameter) {
    // Runs a call and gives back the parameter name carried by its error. Another exception type
    // is not caught here and fails the test, and a call that does not throw shows up as "no
    // error".
    auto param = [](auto&& fn) {
        try {
            fn();
        } catch (const ArgumentOutOfRangeError& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    EXPECT_EQ(param([] { Station::GetPoolId(StationType::UnKnow); }), "type");
    EXPECT_EQ(param([] { Station::GetPoolId(static_cast<StationType>(16)); }), "type");
    // The catalog lookup tells two failures apart: a value outside the enum is reported as "id",
    // the listed but unusable UnKnow as "type".
    EXPECT_EQ(param([] { Station::_getCatalogFromTypeId(static_cast<StationType>(-1)); }), "id");
    EXPECT_EQ(param([] { Station::_getCatalogFromTypeId(StationType::UnKnow); }), "type");
    EXPECT_EQ(param([] { Station::_getTypeIdFromString("factory8"); }), "str");

    // A bad text id fails before anything is spawned or changed.
    Station& s = *Block(0, 0)->Station;
    s.Add(StationType::Cut);
    EXPECT_THROW(s.Load("manufacture_c", "Factory"), ArgumentOutOfRangeError);
    EXPECT_TRUE(s.IsCut());
    // The refused kind must not cost the slot its present building, so the check has to come
    // before the old model is given up.
    EXPECT_THROW(s.Add(StationType::UnKnow), ArgumentOutOfRangeError);
    EXPECT_TRUE(s.IsCut());
    // Written straight into the field, because Add would refuse such a value. The two animation
    // lookups must then throw instead of reading past their tables.
    s.TypeId = static_cast<StationType>(20);
    EXPECT_THROW(s.GetAniDelay(), std::out_of_range);
    EXPECT_THROW(s.GetAniTriggerGrid(), std::out_of_range);
}

TEST_F(StationTest, ToolsOutsideTheBuildingsGiveUnknownWithAWarning) {
    EXPECT_EQ(Station::GetTypeIdFromEditorTool(ToolType::TrackCreate), StationType::UnKnow);
    EXPECT_TRUE(log.Contains("Wrong UI string : TrackCreate"));
    EXPECT_EQ(Station::GetTypeIdFromEditorTool(ToolType::Village01), StationType::UnKnow);
    // This tool does belong to a building, the plain producer, whose resource is None. A None
    // resource therefore does not prove that a tool was unknown.
    EXPECT_EQ(Station::GetResType(Station::GetTypeIdFromEditorTool(ToolType::FactoryManufacture)),
              ResType::None);
}

TEST_F(StationTest, PlacingSetsDesignedAndRunningState) {
    Station& s = *Block(0, 0)->Station;
    EXPECT_TRUE(s.OpenState);  // never built
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(s.IsGate());

    s.AddClockTower(2);
    EXPECT_TRUE(log.Contains("AddClockTower"));
    // Placing a clock tower gives it a period of 5 and starts it shut.
    EXPECT_EQ(s.NumberPara1, 5);
    EXPECT_FALSE(s.OpenState);
    EXPECT_EQ(s.Direction, 2);
    // One facing step is 60 degrees about z, so direction 2 reads as 2 * 60 = 120.
    EXPECT_FLOAT_EQ(s.GetStationObject()->transform()->localEulerAngles().z, 120.f);

    s.AddGate(1);
    EXPECT_TRUE(s.IsGate());
    EXPECT_EQ(s.NumberPara1, 0);  // the clock tower's period went with its model
    EXPECT_FALSE(s.OpenState);
    EXPECT_FALSE(s.CurrentOpenState);
    EXPECT_FALSE(s.GetFactory()->_animator->GetBool("isOpen"));
    // On a gate this changes the designed state, the running state and the animator together.
    s.EditorSetOpen(true);
    EXPECT_TRUE(s.CurrentOpenState);
    EXPECT_TRUE(s.GetFactory()->_animator->GetBool("isOpen"));

    // Only the running state is shut here, so the reset below has a difference to undo: it must
    // bring back the designed open state and clear the tick counter.
    s.SetCurrentOpenState(false);
    s.TickCounter = 7;
    s.ResetAutomatonState();
    EXPECT_EQ(s.TickCounter, 0);
    EXPECT_TRUE(s.CurrentOpenState);  // back to the designed state
}

TEST_F(StationTest, RemoveEmptiesTheSlotAndResetsTheProducer) {
    Station& s = *Block(0, 0)->Station;
    s.Add(StationType::ProduceB);
    ASSERT_NE(s.GetManufacture(), nullptr);
    // Toy 1 belongs to ProduceB, and the pooled view must not keep it after the removal.
    EXPECT_EQ(s.GetManufacture()->_toyId, 1);  // [views] field renamed with the full producer view
    // The view pointer is taken before Remove because the slot no longer gives it out afterwards,
    // while the pooled object itself lives on.
    Manufacture* view = s.GetManufacture();
    // These values differ from the defaults, so the checks below show which ones Remove resets.
    // Removable and the loaded mark go back, the direction of 3 stays.
    s.Removable = false;
    s.SetLoadedFromMap(true);
    s.Direction = 3;
    s.Remove();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.TypeId, StationType::UnKnow);
    EXPECT_FALSE(s.Catalog.has_value());
    EXPECT_EQ(s.NumberPara1, 0);
    EXPECT_TRUE(s.Removable);
    EXPECT_FALSE(s.IsLoadedFromMap());
    EXPECT_EQ(s.Direction, 3);
    EXPECT_EQ(view->_toyId, 0);  // [views] field renamed  // the pooled view shows the prism again
    EXPECT_FALSE(s.IsManufacture());
}

TEST_F(StationTest, GroupAndPaintParametersAreBoundsChecked) {
    Station& s = *Block(0, 0)->Station;
    s.AddPortal(0);
    // Group 4 is the last entry of the five group colours, and the paint part must show that
    // colour as well as the parameter being stored.
    s.SetFactoryGroup(4);
    EXPECT_EQ(s.NumberPara1, 4);
    auto paint =
        s.GetStationObject()->transform()->Find("paint")->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(MaterialProbe::Paint(paint), global->settings.groupColorList[4]);
    // 5 and -1 lie just outside the list on either side. The range check has to run before the
    // assignment, since the parameter must still be 4 afterwards.
    EXPECT_THROW(s.SetFactoryGroup(5), ArgumentOutOfRangeError);
    EXPECT_THROW(s.SetFactoryGroup(-1), ArgumentOutOfRangeError);
    EXPECT_EQ(s.NumberPara1, 4);

    s.Add(StationType::Paint);
    // The paint list has four entries, one fewer than the group list, so 4 is valid as a group but
    // refused as a paint colour.
    s.SetPaintColor(3);
    EXPECT_EQ(s.NumberPara1, 3);
    EXPECT_THROW(s.SetPaintColor(4), ArgumentOutOfRangeError);
    EXPECT_EQ(s.NumberPara1, 3);
}

TEST_F(StationTest, TurnsUseATruncatingRemainder) {
    Station& s = *Block(0, 0)->Station;
    s.Rotate(1);  // no model: nothing
    EXPECT_EQ(s.Direction, 0);
    s.AddWarehouse(0);
    // The remainder takes the sign of the dividend, so turning back from 0 gives -1 and not 5, and
    // (-5 - 1) % 6 ends at 0. Code that reads Direction must expect values from -5 to 5.
    for (int expected : {-1, -2, -3, -4, -5, 0}) {
        s.Rotate(-1);
        EXPECT_EQ(s.Direction, expected);
    }
    s.SetDirection(4);
    // (4 + 3) % 6 = 1.
    s.Rotate(3);
    EXPECT_EQ(s.Direction, 1);
}

TEST_F(StationTest, SubtractShopCoversTwoNeighboursAndReachesTwoAway) {
    // The mask is indexed by neighbour direction. The covered pair is the facing itself and the
    // one before it, wrapping round: facing 0 covers 0 and 5, facing 3 covers 3 and 2.
    EXPECT_EQ(Station::GetOccupyBlock(StationType::Subtract, 0),
              (Mask{true, false, false, false, false, true}));
    EXPECT_EQ(Station::GetOccupyBlock(StationType::Subtract, 3),
              (Mask{false, false, true, true, false, false}));
    EXPECT_EQ(Station::SubtractShopCoordsList[0], (HexMapTools::HexCoordinates{-1, 2}));
    EXPECT_EQ(Station::SubtractShopCoordsList[3], (HexMapTools::HexCoordinates{1, -2}));
    // At every facing the far cell lies beyond the two covered neighbours, between them.
    for (int dir = 0; dir < 6; ++dir) {
        const Mask mask = Station::GetOccupyBlock(StationType::Subtract, dir);
        HexMapTools::HexCoordinates sum;
        int covered = 0;
        for (int d = 0; d < 6; ++d) {
            if (!mask[d]) continue;
            // Adding the offsets of the two covered neighbours gives the cell two steps away
            // between them, which for facing 0 is (-1, 2).
            sum = sum + HexMapTools::HexUtility::Offsets[d];
            ++covered;
        }
        EXPECT_EQ(covered, 2) << dir;
        EXPECT_EQ(Station::SubtractShopCoordsList[dir], sum) << dir;
        // Compares each facing with its negative twin, as turning can store one: 1 with -5, up to
        // 5 with -1. Facing 0 is compared with itself, because -6 is out of range.
        EXPECT_EQ(Station::GetOccupyBlock(StationType::Subtract, dir - 6 + (dir == 0 ? 6 : 0)), mask) << dir;
    }
    // The assembly covers no neighbour, so its mask is all false.
    EXPECT_EQ(Station::GetOccupyBlock(StationType::Assembly, 2), Mask{});
    EXPECT_THROW(Station::GetOccupyBlock(StationType::Subtract, 6), ArgumentOutOfRangeError);
    EXPECT_THROW(Station::GetOccupyBlock(StationType::Subtract, -6), ArgumentOutOfRangeError);
}

TEST_F(StationTest, CanModifyByModeTestRunAndOrigin) {
    Station& s = *Block(0, 0)->Station;
    s.Add(StationType::Scale);
    // In the editor outside a test run a building can be changed whatever its origin. In the other
    // rows only buildings that did not come with the map can be changed.
    const struct {
        LevelEditorMode mode;
        bool testMode;
        bool loaded;
        bool expected;
    } rows[] = {
        {LevelEditorMode::Editor, false, true, true}, {LevelEditorMode::Editor, false, false, true},
        {LevelEditorMode::Editor, true, true, false}, {LevelEditorMode::Editor, true, false, true},
        {LevelEditorMode::Level, false, true, false}, {LevelEditorMode::Level, false, false, true},
        {LevelEditorMode::Free, false, true, false},  {LevelEditorMode::Free, true, false, true},
    };
    for (const auto& row : rows) {
        // Mode and test flag are static and stay set after the loop; the fixture's TearDown puts
        // them back.
        LevelManager::Mode = row.mode;
        EditorCore::TestMode = row.testMode;
        s.SetLoadedFromMap(row.loaded);
        EXPECT_EQ(s.CanModify(), row.expected) << static_cast<int>(row.mode) << row.testMode << row.loaded;
    }
}

}  // namespace
}  // namespace TamselPuzzle
