// The map's rules, edits and lifecycle.
#include "world/Land.h"

#include <gtest/gtest.h>

#include "LandFixture.h"
#include "engine/scene3d/Pools.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/PortalObject.h"
#include "world/views/ViewModels.h"

using namespace TamselPuzzle;
using HexMapTools::HexUtility;

namespace {

// Blocks keeps hidden blocks as entries too, so Blocks.Count() alone cannot tell how much of the
// field shows.
int visibleCount(const Land& land) {
    int n = 0;
    for (const auto& [cell, b] : land.Blocks) n += b->Visible ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(LandTest, TrackPlacementRuleTable) {
    LandBlock* empty = Block({0, 0});
    // Hidden blocks stay in the map with their cell, so this row tests a block that exists but
    // cannot be seen, unlike the null row of the table.
    LandBlock* hidden = Block({5, 0});
    hidden->SetVisible(false);
    LandBlock* village = Block({0, -3});
    village->AttachObject->NewVillage("village11", 0);  // covers NE, E and NW
    LandBlock* covered = Block({0, -2});                // NE of the village
    LandBlock* shopBlock = Block({3, 3});
    land->AddStation(shopBlock, StationType::Subtract, 0, true, false);
    // The far cell is asked of the land from the shop's block, so the shop has to be standing
    // before this line.
    LandBlock* farCell = Block(land->GetSubtractFarCoords(shopBlock));
    land->OverwriteTrack(farCell, TrackType::Straight, false, false);
    // Each call takes a fresh cell with a plain straight track, so a refusal in the table comes
    // from the one thing added to that cell afterwards.
    auto track = [&](Cell c) {
        LandBlock* b = Block(c);
        land->OverwriteTrack(b, TrackType::Straight, false, false);
        return b;
    };
    LandBlock* plain = track({-4, 0});
    LandBlock* withTrigger = track({-4, 2});
    land->AddTrigger(withTrigger, 2, false, true);
    LandBlock* withTrain = track({-4, 4});
    land->AddTrain(withTrain->GetTrack(), true, false);
    LandBlock* turned = track({-6, 2});
    land->SetBlockRotatable(turned, 1, false);
    LandBlock* gate = track({-6, 4});
    land->BuildGate(gate, 1, false);

    struct Case {
        const char* name;
        const LandBlock* block;
        bool editor;
        bool level;
    };
    // The two flags are the expected answers in the editor and in a level. They differ for a null
    // block and a hidden block alone: the editor accepts both, a level refuses both.
    const Case cases[] = {
        {"no block", nullptr, true, false},
        {"hidden", hidden, true, false},
        {"empty", empty, true, true},
        {"covered by a village", covered, false, false},
        {"village", village, false, false},
        {"far cell of a subtract shop", farCell, false, false},
        {"plain track", plain, true, true},
        {"track with trigger", withTrigger, false, false},
        {"track with train", withTrain, false, false},
        {"turn block track", turned, false, false},
        {"track with building", gate, false, false},
    };
    // The rule reads the static LevelManager::Mode, so the mode is set before each of the two
    // questions.
    for (const Case& c : cases) {
        LevelManager::Mode = LevelEditorMode::Editor;
        EXPECT_EQ(land->CanBuildTrackOnLandblock(c.block), c.editor) << c.name << " in the editor";
        LevelManager::Mode = LevelEditorMode::Level;
        EXPECT_EQ(land->CanBuildTrackOnLandblock(c.block), c.level) << c.name << " in a level";
    }
    // The loop ends in level mode; the questions below are asked in the editor mode that the
    // fixture sets up.
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_EQ(land->GetOccupyByBlock(covered), village);
    // A hidden neighbour covers nothing for the placement rule, but the block still is not empty.
    village->SetVisible(false);
    // The two questions part here: GetOccupyByBlock skips a hidden village, while IsBlockEmpty
    // still counts it.
    EXPECT_EQ(land->GetOccupyByBlock(covered), nullptr);
    EXPECT_FALSE(land->IsBlockEmpty(covered));
    EXPECT_TRUE(land->IsBlockEmpty(empty));
    // The lookup also works backwards, from the far cell to the shop that claims it.
    EXPECT_EQ(land->GetSubtractShop(farCell), shopBlock);
    EXPECT_TRUE(land->IsOnOtherSideOfSubtractShop(farCell->Coords));
}

TEST_F(LandTest, RaisingABlockSlopesTheNeighbourTowardsIt) {
    LandBlock* a = Block({0, 0});
    LandBlock* b = Block({1, 0});  // east of a
    land->OverwriteTrack(a, TrackType::Straight, false, false);
    TrackObject* tb = land->OverwriteTrack(b, TrackType::Straight, false, false);  // its W end faces a
    Train* train = land->AddTrain(tb, true, false);

    // The level is set first because the fix works from the levels as they stand when it is
    // called; setting the level does not refit the neighbour's track by itself.
    a->SetLevelAndHeight(1);
    land->FixConnectedTrackHeight(a);
    EXPECT_EQ(a->GetTrack()->Type, TrackType::Straight);  // a Down change leaves a flat end alone
    EXPECT_EQ(tb->Type, TrackType::Slope);
    EXPECT_EQ(tb->StartPort, 4);  // the high end faces the raised block
    EXPECT_EQ(tb->EndPort, 1);
    // Start and end of the track have changed places, so the car's flag, which is relative to the
    // track, flips with them and the car keeps its heading in the world.
    EXPECT_FALSE(train->Parts[0]->StartForward);  // turned end for end under the car
    // Block b is still at level 0, and its slope climbs one level towards port 4: 0 + 1 = 1, the
    // level of the raised block.
    EXPECT_EQ(b->GetTrackPortLevel(4), 1);

    a->SetLevelAndHeight(0);
    land->FixConnectedTrackHeight(a);
    EXPECT_EQ(tb->Type, TrackType::Straight);  // a sloped end facing its own level flattens
    EXPECT_TRUE(land->Is2TracksConnected(a->GetTrack(), tb));
}

TEST_F(LandTest, BuildingsKeepTheRegistryAndRefuseWithoutSideEffects) {
    LandBlock* b = Block({0, 0});
    // The block has no track yet, so the call also lays the straight piece under the building. The
    // direction passed is 2, yet the track starts at port 3 and the station reports direction 4:
    // the three numbers are not interchangeable.
    ASSERT_TRUE(land->AddStation(b, StationType::Assembly, 2, true, true));
    EXPECT_EQ(b->GetTrack()->Type, TrackType::Straight);
    EXPECT_EQ(b->GetTrack()->StartPort, 3);
    EXPECT_EQ(b->Station->Direction, 4);
    EXPECT_TRUE(Land::StationBlocks.ContainsKey(b->Coords));

    // A second building on the same cell is refused before anything is built.
    engine::GameObject* model = b->Station->GetStationObject();
    // Both kinds of refusal are tried, another station and a gate. The checks after them compare
    // the type, the model pointer, the registry count and the pool, so a building torn down and
    // put up again would show.
    EXPECT_FALSE(land->AddStation(b, StationType::Paint, 0, false, false));
    EXPECT_FALSE(land->BuildGate(b, 1, false));
    EXPECT_EQ(b->Station->TypeId, StationType::Assembly);
    EXPECT_EQ(b->Station->GetStationObject(), model);
    EXPECT_EQ(Land::StationBlocks.Count(), 1);
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", "factory6"), 0);

    // At a level's limit: false, only the log line, nothing built.
    LevelManager::Mode = LevelEditorMode::Level;
    // One portal allowed and one already counted as used, so the next one goes over the limit.
    LevelManager::SetResourceLimit(ResType::Portal, 1);
    LevelManager::CurrRes[ResType::Portal] = 1;
    LandBlock* p = Block({3, 0});
    // Clearing the log first makes sure that the line found below comes from the refused call.
    log.Clear();
    EXPECT_FALSE(land->BuildPortal(p, 0, 1, false));
    EXPECT_TRUE(log.Contains("resource limit"));
    EXPECT_TRUE(p->Station->IsEmpty());
    EXPECT_TRUE(messages->shownTerms.empty());
    LevelManager::Mode = LevelEditorMode::Editor;
    // The same call on the same block succeeds in the editor though the count still stands at 1 of
    // 1: the limit binds in level mode only.
    EXPECT_TRUE(land->BuildPortal(p, 0, 1, false));

    // Bad arguments throw instead of returning false: here portal group 5, then direction 6, one
    // past the last direction, 5.
    EXPECT_THROW(land->BuildPortal(Block({5, 0}), 0, 5, false), std::out_of_range);
    EXPECT_THROW(land->AddStation(Block({6, 0}), StationType::Paint, 6, false, false), std::out_of_range);

    land->RemoveStation(b, true);
    EXPECT_TRUE(b->Station->IsEmpty());
    EXPECT_FALSE(Land::StationBlocks.ContainsKey(b->Coords));
}

TEST_F(LandTest, PortalPairs) {
    std::vector<LandBlock*> portals;
    for (int x = 0; x < 3; ++x) {
        portals.push_back(Block({x * 2, 0}));
        ASSERT_TRUE(land->BuildPortal(portals.back(), 0, 1, false));
    }
    EXPECT_EQ(land->GetGroupPortalCount(1), 3);
    // Partners need not be mutual in a crowded group: the first portal leads to the second, while
    // the third leads back to the first. A portal is not its own partner, so one alone in its
    // group gets null.
    EXPECT_EQ(land->GetPairPortalBlock(portals[0]), portals[1]);
    EXPECT_EQ(land->GetPairPortalBlock(portals[2]), portals[0]);
    LandBlock* lone = Block({0, 4});
    land->BuildPortal(lone, 0, 3, false);
    EXPECT_EQ(land->GetPairPortalBlock(lone), nullptr);
    LandBlock* pair[2] = {Block({0, 6}), Block({2, 6})};
    for (LandBlock* b : pair) land->BuildPortal(b, 0, 2, false);

    // Three in a group warn on all three; a pair and a lone portal do not.
    auto mark = [](LandBlock* b) {
        engine::GameObject* model = b->Station->GetStationObject();
        // The warning mark belongs to a view component that this call puts on the model, so all
        // six blocks go through here before CheckPortalPairNumber sets the marks.
        ViewModels::AttachBuildingViews(model, "Portal");
        return model->GetComponentInChildren<PortalObject>(true);
    };
    std::vector<PortalObject*> crowded, fine;
    for (LandBlock* b : portals) crowded.push_back(mark(b));
    for (LandBlock* b : {lone, pair[0], pair[1]}) fine.push_back(mark(b));
    land->CheckPortalPairNumber();
    for (PortalObject* p : crowded) EXPECT_TRUE(p->exclamationMark->activeSelf());
    for (PortalObject* p : fine) EXPECT_FALSE(p->exclamationMark->activeSelf());
}

TEST_F(LandTest, TriggerSurvivesATrackChangeAndBlocksTheTurnFlag) {
    LandBlock* b = Block({0, 0});
    land->OverwriteTrack(b, TrackType::Straight, false, false);
    // The start is turned to port 4 so that the change to a corner below can be seen to keep it.
    b->RotateRouteStartToPort(4);
    TriggerObject* t = land->AddTrigger(b, 3, false, false);
    t->SetGroup(4);
    EXPECT_THROW(land->AddTrigger(b, 1, false, true), std::invalid_argument);
    LandBlock* other = Block({0, 2});
    land->OverwriteTrack(other, TrackType::Straight, false, false);
    for (int step : {0, 4}) EXPECT_THROW(land->AddTrigger(other, step, false, true), ArgumentOutOfRangeError);
    // A refused step leaves no trigger registered on the cell.
    EXPECT_FALSE(land->HasTrigger(other));

    TrackObject* changed = land->ChangeTrack(b, TrackType::Conner, false);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->StartPort, 4);
    // The trigger is fetched again by its cell rather than through t, which was obtained before
    // the track was changed. Group, step and direction must all have carried over.
    TriggerObject* after = land->GetTrigger(b->Coords);
    EXPECT_EQ(after->LogicGroup, 4);
    EXPECT_EQ(after->TurnStep, 3);
    EXPECT_FALSE(after->Forward);

    land->SetBlockRotatable(b, 2, false);
    // The whole list is compared, so this also shows that none of the earlier calls put up a
    // message.
    EXPECT_EQ(messages->shownTerms, std::vector<std::string>{"MSG/cannot_change_static_object"});
    EXPECT_FALSE(land->IsRotatable(b));

    LandBlock* e = Block({3, 0});
    // On a block without track, ChangeTrack lays a new piece, here starting at port 0, instead of
    // failing.
    EXPECT_EQ(land->ChangeTrack(e, TrackType::Straight, false)->StartPort, 0);
    land->RemoveTrigger(b);
    land->RemoveEmptyTrack(b, false);
    EXPECT_FALSE(b->HasTrack());
    EXPECT_FALSE(land->TracksFlag.ContainsKey(b->Coords));
    // Asking for a trigger on a cell that has none throws, so callers that are unsure ask
    // HasTrigger first.
    EXPECT_THROW(land->GetTrigger(b->Coords), std::out_of_range);
}

TEST_F(LandTest, InitialFieldAndItsAnimations) {
    land->InitLandBlocks(true);
    // A hexagon of radius r has 1 + 3r(r + 1) cells. Radius 19 gives 1 + 3 * 19 * 20 = 1141 for
    // the whole field, and radius 5 gives 1 + 3 * 5 * 6 = 91 for the part that shows at first.
    EXPECT_EQ(land->Blocks.Count(), 1141);
    EXPECT_EQ(visibleCount(*land), 91);
    for (const auto& [cell, b] : land->Blocks) {
        ASSERT_TRUE(b->IsEarth());
        ASSERT_EQ(b->Level, 0);
    }
    // The first cells are the centre, then ring 1 in ring order.
    auto it = land->Blocks.begin();
    EXPECT_EQ(it->first, Cell(0, 0));
    // Iteration follows the order in which cells were added, not the order of their coordinates.
    EXPECT_EQ((++it)->first, Cell(-1, 1));

    land->GetBlock({0, 0})->SetLevelAndHeight(3);
    land->GetBlock({0, 0})->LoadToWater();
    // A second call on a filled map reuses its blocks. With false it shows the whole field and
    // turns the water back to earth, but the level 3 set above stays.
    land->InitLandBlocks(false);
    EXPECT_EQ(visibleCount(*land), 1141);
    EXPECT_EQ(land->GetBlock({0, 0})->Level, 3);
    EXPECT_TRUE(land->GetBlock({0, 0})->IsEarth());

    // The returned time is a delay of a millisecond for each block plus 1.3 seconds for one rise:
    // 1.141 + 1.3 = 2.441. The centre alone rises without the staggering, and starting it hides
    // the outer cells again.
    EXPECT_NEAR(land->RaiseAppearAll(), 1141 * 0.001f + 1.3f, 1e-3f);
    EXPECT_FLOAT_EQ(land->RaiseAppearCenter(), 1.3f);
    EXPECT_EQ(visibleCount(*land), 91);
    Frames(160);
    for (const auto& [cell, b] : land->Blocks) ASSERT_FALSE(b->IsTweenPlaying());
    // Cell (2, 2) lies in ring 4, inside the visible radius of 5, so it took part in the rise and
    // must end at its height on the grid.
    EXPECT_NEAR(land->GetBlock({2, 2})->transform()->position().y,
                land->HexCalculator->HexToPosition({2, 2}).y, 1e-5f);
}

TEST_F(LandTest, SinkingIsCappedAt4001Blocks) {
    // Rings 0 to 44 hold 5941 cells, enough for 5000. The break leaves one ring only; each later
    // ring then stops at its first cell.
    for (int r = 0; r < 45; ++r) {
        for (const Cell& c : HexUtility::GetRing({0, 0}, r)) {
            if (land->Blocks.Count() == 5000) break;
            land->AddNewBlock(c, true);
        }
    }
    ASSERT_EQ(land->Blocks.Count(), 5000);
    land->MakeAllObjectDisappear();
    EXPECT_EQ(log.Count("to many blocks, no more animation"), 1);
    int sinking = 0;
    for (const auto& [cell, b] : land->Blocks) sinking += b->IsTweenPlaying() ? 1 : 0;
    // The remaining 999 blocks start no animation, and the log line appears once, not once for
    // each of them.
    EXPECT_EQ(sinking, 4001);
}

TEST_F(LandTest, SinkingExactly4001BlocksStillWritesTheCapLine) {
    for (int r = 0; r < 45 && land->Blocks.Count() < 4001; ++r) {
        for (const Cell& c : HexUtility::GetRing({0, 0}, r)) {
            // Rings 0 to 36 hold 3997 cells, so the 4001st is the fourth cell of ring 37 and the
            // loop has to stop inside a ring.
            if (land->Blocks.Count() == 4001) break;
            land->AddNewBlock(c, true);
        }
    }
    ASSERT_EQ(land->Blocks.Count(), 4001);
    land->MakeAllObjectDisappear();
    // With 5000 blocks, some were left over; here none is. Reaching the 4001st block is enough to
    // write the line.
    EXPECT_EQ(log.Count("to many blocks, no more animation"), 1);
}

TEST_F(LandTest, ResetEmptiesEveryRegistry) {
    LandBlock* a = Block({0, 0});
    LandBlock* b = Block({1, 0});
    land->OverwriteTrack(a, TrackType::Straight, false, false);
    land->AddTrigger(a, 2, false, true);
    land->AddStation(b, StationType::Scale, 0, true, false);
    land->AddTrain(a->GetTrack(), true, false);
    land->SetBlockRotatable(Block({3, 3}), 1, false);
    Block({4, 4})->AttachObject->NewCreature("creature3", 0);
    // Cleared here so that the flag found set below can only come from the calls that follow. The
    // lines above put at least one entry in each registry, so finding them empty means something.
    LevelManager::ModifiedAfterSave = false;

    land->Reset();
    EXPECT_EQ(land->Blocks.Count(), 0);
    EXPECT_TRUE(land->Triggers.empty());
    EXPECT_TRUE(land->TrainList.empty());
    EXPECT_TRUE(land->TracksFlag.empty());
    // These two registries are static members of Land, not part of one map object, so Reset has to
    // empty them explicitly.
    EXPECT_TRUE(Land::StationBlocks.empty());
    EXPECT_TRUE(Land::RotatableBlocks.empty());
    EXPECT_TRUE(LevelManager::ModifiedAfterSave);
    EXPECT_FALSE(LevelManager::_inst->GetAutomatonPass());

    // The pooled block comes back clean.
    LandBlock* again = land->AddNewBlock({9, 9}, false);
    // The false passed to AddNewBlock asks for water, so this is the requested ground and not a
    // leftover; the earlier blocks were made as earth.
    EXPECT_TRUE(again->IsWater());
    EXPECT_EQ(again->Level, 0);
    EXPECT_TRUE(again->AttachObject->IsEmpty());
    EXPECT_TRUE(again->Station->IsEmpty());
    EXPECT_FALSE(again->IsRotatable());
}

TEST_F(LandTest, ResetToDesignStateTurnsBlocksBackAndReseatsTrains) {
    LandBlock* b = Block({0, 0});
    TrackObject* t = land->OverwriteTrack(b, TrackType::Conner, false, false);
    land->SetBlockRotatable(b, 1, false);
    Train* train = land->AddTrain(t, true, false);
    Frames(3);
    // This changes the direction without turning the model; the next call animates the model to
    // the new direction, so the order matters.
    b->OffsetDirectionNotRotate(2);
    b->AnimateRotateToCurrent();
    // The travelled distance and the car's position are both put out of place, so the reset has to
    // restore each of them.
    train->_traveled = 2.5f;
    train->Parts[0]->transform()->SetPosition({5.f, 5.f, 5.f});
    Frames(20);

    land->ResetToDesignState();
    EXPECT_EQ(b->Direction, 0);
    EXPECT_EQ(t->StartPort, 1);
    EXPECT_EQ(b->AttachObject->Direction, 0);
    EXPECT_FLOAT_EQ(train->_traveled, 0.f);
    // The car's place is the middle of its track: 0.5 is half of the path.
    EXPECT_NEAR(glm::distance(train->Parts[0]->transform()->position(), t->GetPathPos(0.5f, true)), 0.f,
                1e-4f);
}

// A small map built in code: a loop of track with a producer, a shop and an assembly building, a train,
// a trigger and a turn block, and every registry and rule answer on it.
TEST_F(LandTest, SmallMapAnswersEveryRegistryAndRule) {
    land->InitLandBlocks(true);
    const std::vector<Cell> loop = HexUtility::GetRing({0, 0}, 2);
    // Ring 2 has 6 * 2 = 12 cells. The indices below wrap with n, and adding n - 1 instead of
    // subtracting 1 keeps the first one valid: (0 + 11) % 12 = 11.
    const int n = static_cast<int>(loop.size());
    for (int i = 0; i < n; ++i) {
        LandBlock* b = land->GetBlock(loop[i]);
        int in = HexUtility::NeighbourToDirection(loop[i], loop[(i + n - 1) % n]);
        int out = HexUtility::NeighbourToDirection(loop[i], loop[(i + 1) % n]);
        // Opposite ports differ by 3, so the track runs straight through the cell; otherwise the
        // loop bends there.
        if (out == (in + 3) % 6) {
            land->OverwriteTrack(b, TrackType::Straight, false, false);
            b->RotateRouteStartToPort(in);
        } else {
            land->OverwriteTrack(b, TrackType::Conner, false, false);
            // A corner joins its start port to the port two further on. With in 4 and out 0, (4 +
            // 2) % 6 is 0, so it starts at 4. With in 0 and out 4, the test fails and it starts at
            // out, which is 4 again and reaches port 0.
            b->RotateRouteStartToPort(out == (in + 2) % 6 ? in : out);
        }
        ASSERT_TRUE(b->GetTrack()->IsConnectedToPort(in) && b->GetTrack()->IsConnectedToPort(out)) << i;
    }
    // Ring order starts at (-2, 1); the straight pieces are at even indices.
    LandBlock* producer = land->GetBlock(loop[0]);
    LandBlock* shop = land->GetBlock(loop[2]);
    LandBlock* assembly = land->GetBlock(loop[4]);
    ASSERT_TRUE(producer->GetTrack()->IsStraight());
    // The track is already there, so each building takes its direction from the track's start port
    // in order to line up with it.
    ASSERT_TRUE(
        land->AddStation(producer, StationType::ProduceA, producer->GetTrack()->StartPort, false, true));
    ASSERT_TRUE(land->AddStation(shop, StationType::Paint, shop->GetTrack()->StartPort, false, true));
    ASSERT_TRUE(
        land->AddStation(assembly, StationType::Assembly, assembly->GetTrack()->StartPort, false, true));
    LandBlock* headBlock = land->GetBlock(loop[6]);
    Train* train = land->AddTrain(headBlock->GetTrack(), true, true);
    LandBlock* cabinBlock = land->GetBlock(loop[7]);
    int enter = HexUtility::NeighbourToDirection(loop[7], loop[6]);
    // One car is added behind the head, on the given track. The last argument is the port of that
    // track facing the head's cell, which ties the two cars together.
    train->ChangePartNumberWithTracks(1, {cabinBlock->GetTrack()}, enter);
    LandBlock* triggerBlock = land->GetBlock(loop[9]);
    land->AddTrigger(triggerBlock, 1, false, true);
    LandBlock* centre = land->GetBlock({0, 0});
    land->SetBlockRotatable(centre, 2, false);
    Frames(3);

    // Registries.
    EXPECT_EQ(land->TracksFlag.Keys(), loop);
    // Keys are compared as a list, so the order in which the buildings were added counts too.
    EXPECT_EQ(Land::StationBlocks.Keys(), (std::vector<Cell>{loop[0], loop[2], loop[4]}));
    EXPECT_EQ(Land::RotatableBlocks.Keys(), std::vector<Cell>{Cell(0, 0)});
    EXPECT_EQ(land->Triggers.Keys(), std::vector<Cell>{loop[9]});
    ASSERT_EQ(land->TrainList.size(), 1u);
    EXPECT_EQ(train->Parts.size(), 2u);
    // The train is found through the cell of its second car as well, not only through the head's.
    EXPECT_EQ(land->GetTrainAt(loop[7]), train);
    EXPECT_TRUE(land->HasTrain(headBlock));
    EXPECT_FALSE(land->HasTrain(producer));
    EXPECT_TRUE(land->HasTrigger(triggerBlock));
    EXPECT_TRUE(land->IsRotatable(centre));
    EXPECT_EQ(land->GetTrackAt(loop[5]), land->GetBlock(loop[5])->GetTrack());
    // A cell without track and a cell outside the field both answer null here, unlike GetTrigger,
    // which throws.
    EXPECT_EQ(land->GetTrackAt({0, 0}), nullptr);
    EXPECT_EQ(land->GetBlock({30, 30}), nullptr);
    EXPECT_TRUE(producer->Station->IsManufacture());
    EXPECT_TRUE(shop->Station->IsPaint());
    EXPECT_TRUE(assembly->Station->IsAssembly());

    // Connections: a closed loop, every end connected.
    for (int i = 0; i < n; ++i) {
        LandBlock* b = land->GetBlock(loop[i]);
        EXPECT_TRUE(land->IsTrackConnectedAtStart(b->GetTrack())) << i;
        EXPECT_TRUE(land->IsTrackConnectedAtEnd(b->GetTrack())) << i;
        EXPECT_FALSE(land->IsTrackSingleConnected(b)) << i;
        EXPECT_TRUE(land->Is2TracksConnected(loop[i], loop[(i + 1) % n])) << i;
        EXPECT_TRUE(land->IsTrackConnectTo(b, land->GetBlock(loop[(i + 1) % n]))) << i;
        // With both ends connected, the start port is the one reported.
        EXPECT_EQ(land->GetConnectedPort(b), b->GetTrack()->StartPort) << i;
    }
    EXPECT_FALSE(land->Is2TracksConnected(loop[0], loop[2]));

    // Placement rules over the map.
    struct Rule {
        Cell cell;
        bool canTrack;
        bool empty;
    };
    // The flags are whether track may be laid and whether the block is empty. Plain track,
    // loop[5], may be replaced but is not empty. The centre is a turn block without track, so it
    // accepts track, while the turn block with track in the rule table refuses it.
    const Rule rules[] = {
        {loop[0], false, false},  {loop[2], false, false}, {loop[6], false, false},  {loop[7], false, false},
        {loop[9], false, false},  {loop[5], true, false},  {Cell(0, 0), true, true}, {Cell(3, 0), true, true},
        {Cell(0, 7), true, true},  // hidden, in the editor
    };
    for (const Rule& r : rules) {
        LandBlock* b = land->GetBlock(r.cell);
        EXPECT_EQ(land->CanBuildTrackOnLandblock(b), r.canTrack) << r.cell.ToString();
        EXPECT_EQ(land->IsBlockEmpty(b), r.empty) << r.cell.ToString();
        EXPECT_EQ(land->GetOccupyByBlock(b), nullptr) << r.cell.ToString();
        EXPECT_FALSE(land->IsOnOtherSideOfSubtractShop(r.cell));
    }
    EXPECT_EQ(land->GetPairPortalBlock(producer), nullptr);

    // Removal keeps the registries in step.
    land->RemoveTrainOnBlock(cabinBlock, true);
    // Naming the block of the second car removes the whole train, head included.
    EXPECT_TRUE(land->TrainList.empty());
    // One call takes both the trigger and the track under it, so both registries must lose the
    // cell.
    land->ForceRemoveTrackAndTrigger(triggerBlock, false);
    EXPECT_TRUE(land->Triggers.empty());
    EXPECT_FALSE(land->TracksFlag.ContainsKey(loop[9]));
    land->SetBlockNotRotatable(centre, false);
    EXPECT_TRUE(Land::RotatableBlocks.empty());
}
