// Layer locks, editor outlines, box selection and the group move with its commit.
#include <gtest/gtest.h>

#include "SelectionFixture.h"

namespace TamselPuzzle {

namespace {
using Sizes6 = std::array<std::size_t, 6>;
constexpr Sizes6 kAll{7, 2, 1,
                      3, 2, 5};  // the small world's tracks, solos, triggers, cars, turn blocks, stations
}  // namespace

TEST_F(SelectionTest, ABoxOverTheWholeMapTakesEveryModifiableObjectAndReportsIt) {
    BuildWorld();
    DragAll();
    EXPECT_EQ(Sizes(), kAll);
    EXPECT_FALSE(SelectionBox::Selecting);
    EXPECT_TRUE(MouseUX::LastBoxSelection);
    EXPECT_TRUE(land->GetTrackAt({2, 0})->IsSelected());
    EXPECT_TRUE(ObjectHighlightManager::IsInSelection(
        ObjectHighlightManager::HighlightOf(land->GetBlock({1, 0})->Station.get())));
    SelectionBox::ExitSelection();
    EXPECT_EQ(Sizes(), (Sizes6{}));
    EXPECT_FALSE(land->GetTrackAt({2, 0})->IsSelected());
    // Outside the plain editor villages and creatures are never taken.
    LevelManager::Mode = LevelEditorMode::Level;
    DragAll();
    EXPECT_EQ(Sizes()[1], 0u);
}

TEST_F(SelectionTest, BoxEdgesAreInclusiveAndOneCarTakesItsWholeTrain) {
    BuildWorld();
    Train* train = land->GetTrainAt({0, 0});
    TrainPart* cabin = train->Parts[1];
    // A zero-size box exactly on the cabin's projected point.
    DragAround({cabin->gameObject()});
    ASSERT_EQ(box->_selectedOnTrackTrainPart.size(), 2u);
    EXPECT_EQ(box->_selectedOnTrackTrainPart[0], train->Parts[0]);
    EXPECT_TRUE(train->Parts[0]->IsSelected());
    EXPECT_FALSE(land->GetTrainAt({3, 0})->Parts[0]->IsSelected());

    // A train loaded from the map is never taken outside the plain editor.
    SelectionBox::ExitSelection();
    LevelManager::Mode = LevelEditorMode::Free;
    train->SetLoadedFromMap(true);
    DragAround({cabin->gameObject()});
    EXPECT_TRUE(box->_selectedOnTrackTrainPart.empty());
    EXPECT_FALSE(cabin->IsSelected());
}

TEST_F(SelectionTest, EachLockDropsItsLayerFromTheSelectionAndKeepsItOut) {
    struct Case {
        EditorLayer layer;
        Sizes6 kept;
    };
    const Case cases[] = {
        {EditorLayer::Block, kAll},
        {EditorLayer::Track, {0, 2, 1, 3, 2, 5}},
        {EditorLayer::OnTrack, {7, 2, 0, 0, 0, 0}},
        {EditorLayer::SoloObjects, {7, 0, 1, 3, 2, 5}},
    };
    BuildWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layer));
        DragAll();
        EditorCore::SetLayerLock(c.layer, true);
        EXPECT_TRUE(LayerManager::IsLocking(c.layer));
        EXPECT_EQ(Sizes(), c.kept);
        DragAll();
        EXPECT_EQ(Sizes(), c.kept);
        EditorCore::SetLayerLock(c.layer, false);
        EXPECT_FALSE(LayerManager::IsLocking(c.layer));
        // Unlocking selects nothing again.
        EXPECT_EQ(Sizes(), c.kept);
        SelectionBox::ExitSelection();
    }
    // The lock look reaches the layer's objects and leaves with the unlock.
    LayerManager::LockLayer(EditorLayer::OnTrack);
    EXPECT_TRUE(land->GetTrainAt({3, 0})->Parts[0]->IsLocked());
    LayerManager::UnlockLayer(EditorLayer::OnTrack);
    EXPECT_FALSE(land->GetTrainAt({3, 0})->Parts[0]->IsLocked());
}

TEST_F(SelectionTest, QuickSelectTakesOnlyObjectsThatMoveAtOnce) {
    BuildWorld();
    auto hl = [&](Cell c) { return ObjectHighlightManager::HighlightOf(land->GetTrackAt(c)); };
    // A plain track is refused; the trigger's track takes the trigger, the turn block's track the block.
    EXPECT_FALSE(SelectionBox::CheckQuickMovableAndSelect(hl({2, 0})));
    EXPECT_TRUE(SelectionBox::CheckQuickMovableAndSelect(hl({-2, 0})));
    EXPECT_EQ(Sizes(), (Sizes6{0, 0, 1, 0, 0, 0}));
    ASSERT_TRUE(SelectionBox::CheckQuickMovableAndSelect(hl({4, 0})));
    EXPECT_EQ(Sizes(), (Sizes6{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(SelectionBox::_rotateBlockTrackID.front(), TrackType::Conner);
    EXPECT_TRUE(box->_selectedRotateBlockIsInSolution.front());
    // With the on-track layer locked neither is taken.
    LayerManager::LockLayer(EditorLayer::OnTrack);
    EXPECT_FALSE(SelectionBox::CheckQuickMovableAndSelect(hl({-2, 0})));
}

TEST_F(SelectionTest, ContextOutlinesFollowTheContextKind) {
    BuildWorld();
    struct Case {
        Cell cell;
        ContextType type;
        std::size_t outlined;
    };
    const Case cases[] = {
        {{2, 0}, ContextType::Track, 1},       {{0, 0}, ContextType::Train, 2},
        {{4, 0}, ContextType::Rotator, 1},     {{1, 0}, ContextType::Paint, 1},
        {{2, 0}, ContextType::Manufacture, 0}, {{0, 2}, ContextType::Solo, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ObjectHighlightManager::ContextSetSelection(Obj(c.cell), c.type);
        EXPECT_EQ(ObjectHighlightManager::IsInContextMode(), c.outlined > 0);
        if (c.type == ContextType::Train) {
            for (TrainPart* p : land->GetTrainAt(c.cell)->Parts) {
                EXPECT_EQ(ObjectHighlightManager::GetOutline(ObjectHighlightManager::HighlightOf(p)),
                          OutlineProfile::ContextSelection);
            }
        }
        ObjectHighlightManager::ContextCleanSelection();
        EXPECT_FALSE(ObjectHighlightManager::IsInContextMode());
    }
    EXPECT_FALSE(
        ObjectHighlightManager::GetOutline(ObjectHighlightManager::HighlightOf(land->GetTrackAt({2, 0}))));
    EXPECT_THROW(ObjectHighlightManager::ContextSetSelection(Obj({2, 0}), static_cast<ContextType>(99)),
                 std::invalid_argument);
}

TEST_F(SelectionTest, ExecutableOutlinesOnlyOutsideThePlainEditor) {
    BuildWorld();
    const engine::GameObject* gate =
        ObjectHighlightManager::HighlightOf(land->GetBlock({-1, 0})->Station.get());
    const engine::GameObject* plainTrack = ObjectHighlightManager::HighlightOf(land->GetTrackAt({2, 0}));
    EditorCore::SetToolMode(ToolCatalog::Erase, ToolType::Erase);
    EXPECT_FALSE(ObjectHighlightManager::IsExecutable(plainTrack));

    LevelManager::Mode = LevelEditorMode::Free;
    ObjectHighlightManager::UpdateExecutable();
    // The erase tool outlines the first of train, trigger, station, turn block, track, block per block.
    EXPECT_TRUE(ObjectHighlightManager::IsExecutable(
        ObjectHighlightManager::HighlightOf(land->GetTrainAt({-1, 0})->Parts[1])));
    EXPECT_FALSE(ObjectHighlightManager::IsExecutable(gate));
    EXPECT_FALSE(ObjectHighlightManager::IsExecutable(plainTrack));
    EXPECT_TRUE(ObjectHighlightManager::IsExecutable(
        ObjectHighlightManager::HighlightOf(land->GetBlock({1, 0})->Station.get())));
    const engine::GameObject* paint =
        ObjectHighlightManager::HighlightOf(land->GetBlock({1, 0})->Station.get());
    EXPECT_EQ(ObjectHighlightManager::GetOutline(paint), OutlineProfile::Executable);
    ObjectHighlightManager::CleanExecutable();
    EXPECT_FALSE(ObjectHighlightManager::GetOutline(paint));
    EXPECT_FALSE(ObjectHighlightManager::IsExecutable(paint));
}

TEST_F(SelectionTest, ThePreviewMovesObjectsOnlyOntoExistingBlocks) {
    BuildWorld();
    const engine::GameObject* village = land->GetBlock({0, 2})->AttachObject->SceneObject();
    DragAround({village});
    ASSERT_EQ(Sizes(), (Sizes6{0, 1, 0, 0, 0, 0}));
    const GameSaveData before = Snapshot();
    EditorCore::SetMoveMode();
    SelectionBox::OnStartMove();
    // Past the map's edge the village stays put.
    MouseUX::FloorCoords = {0, 5};
    const glm::vec3 home = village->transform()->position();
    SelectionBox::OnMoving();
    EXPECT_EQ(village->transform()->position(), home);
    MouseUX::FloorCoords = {1, -1};
    SelectionBox::OnMoving();
    EXPECT_EQ(village->transform()->position(), land->GetBlock({1, 1})->transform()->position());
    // The preview changes no registry.
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SelectionTest, ACommitIsOneUndoStepAndUndoRestoresTheMap) {
    BuildWorld();
    for (ResType k : AllResTypes()) (*LevelManager::UsableRes)[k] = true;
    const GameSaveData before = Snapshot();
    DragAll();
    const std::size_t steps = History::_steps.size();
    Move({0, 0});
    EXPECT_EQ(History::_steps.size(), steps + 1);
    EXPECT_TRUE(box->_selectedTrack.empty());
    EXPECT_FALSE(SelectionBox::Selecting);
    // A zero move takes everything off and puts it back where it was.
    EXPECT_NE(land->GetTrigger({-2, 0}), nullptr);
    EXPECT_NE(land->GetTrainAt({-1, 0}), nullptr);
    EXPECT_TRUE(land->GetBlock({1, 0})->Station->IsPaint());
    EXPECT_TRUE(land->IsRotatable(land->GetBlock({4, 0})));

    Frames(History::ExecuteIntervalFrame + 1);
    EditorCore::_currentState = EditorState::Select;
    const std::size_t redo = History::_redoSteps.size();
    EditorCore::Undo();
    EXPECT_EQ(History::_redoSteps.size(), redo + 1);
    Frames(2);
    const GameSaveData after = Snapshot();
    EXPECT_TRUE(after == before);
}

TEST_F(SelectionTest, MovedObjectsLandOnTargetsOrGoBackWhenBlocked) {
    Field(3);
    Straight({0, 0}, 1);
    Straight({1, 0}, 1);
    land->AddTrigger(At({0, 0}), 3, false, true)->SetGroup(2);
    At({1, -1})->AttachObject->NewVillage("village3", 0);
    DragAll();
    ASSERT_EQ(Sizes(), (Sizes6{2, 1, 1, 0, 0, 0}));
    // One cell east: the line, its trigger and the village move together.
    Move({1, 0});
    EXPECT_EQ(land->GetTrackAt({0, 0}), nullptr);
    ASSERT_NE(land->GetTrackAt({2, 0}), nullptr);
    ASSERT_NE(land->GetTrigger({1, 0}), nullptr);
    EXPECT_EQ(land->GetTrigger({1, 0})->TurnStep, 3);
    EXPECT_EQ(land->GetTrigger({1, 0})->LogicGroup, 2);
    EXPECT_TRUE(At({2, -1})->AttachObject->IsSolo());

    // In free mode a trigger loaded from the map blocks the target: the moved trigger goes back.
    LevelManager::Mode = LevelEditorMode::Free;
    Straight({-1, 1}, 1);
    land->AddTrigger(At({-1, 1}), 2, false, true)->SetLoadedFromMap(true);
    ASSERT_TRUE(SelectionBox::CheckQuickMovableAndSelect(
        ObjectHighlightManager::HighlightOf(land->GetTrackAt({1, 0}))));
    Move({-2, 1});
    ASSERT_NE(land->GetTrigger({1, 0}), nullptr);
    EXPECT_EQ(land->GetTrigger({1, 0})->TurnStep, 3);
    EXPECT_EQ(land->GetTrigger({-1, 1})->TurnStep, 2);
}

TEST_F(SelectionTest, DeleteAndTurnNeedNoUndoStep) {
    BuildWorld();
    DragAll();
    const std::size_t steps = History::_steps.size();
    const int dir = land->GetBlock({1, 2})->AttachObject->Direction;
    SelectionBox::RotateCw();
    // Clockwise lowers the direction by one, as the context pop-up turns it.
    EXPECT_EQ(land->GetBlock({1, 2})->AttachObject->Direction, (dir + 5) % 6);
    SelectionBox::RemoveSelected();
    EXPECT_EQ(History::_steps.size(), steps);
    EXPECT_TRUE(land->TrainList.empty());
    EXPECT_TRUE(land->TracksFlag.Keys().empty());
    EXPECT_TRUE(land->GetBlock({0, 2})->AttachObject->IsEmpty());
    EXPECT_EQ(SelectionBox::SelectedCount(), 0);
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

TEST_F(SelectionTest, HoverOutlinesEligibleObjectsAndTheTrackUnderThem) {
    BuildWorld();
    using OHM = ObjectHighlightManager;
    engine::GameObject* gate = OHM::HighlightOf(land->GetBlock({-1, 0})->Station.get());
    engine::GameObject* gateTrack = OHM::HighlightOf(land->GetTrackAt({-1, 0}));
    engine::GameObject* village = OHM::HighlightOf(land->GetBlock({0, 2})->AttachObject->GetSoloObject());
    auto hover = [&](engine::GameObject* h) {
        MouseUX::HighlightCom = h;
        MouseUX::HighlightingObject = h != nullptr;
        Frames(1);
    };
    hover(gate);
    EXPECT_EQ(OHM::GetOutline(gate), OutlineProfile::MouseHover);
    EXPECT_EQ(OHM::GetOutline(gateTrack), OutlineProfile::MouseHover);
    hover(nullptr);
    EXPECT_FALSE(OHM::GetOutline(gate));
    EXPECT_FALSE(OHM::GetOutline(gateTrack));
    // Villages never take a hover outline; a block tool outlines the block under the pointer instead.
    EditorCore::SetToolMode(ToolCatalog::Block, ToolType::BlockRaise);
    MouseUX::HoveringBlock = land->GetBlock({0, 2})->gameObject();
    hover(village);
    EXPECT_FALSE(OHM::GetOutline(village));
    EXPECT_EQ(OHM::GetOutline(OHM::HighlightOf(land->GetBlock({0, 2}))), OutlineProfile::MouseHover);
    MouseUX::HoveringBlock = nullptr;
    EditorCore::SetSelectMode();
    // A context's outlines suppress hover until the context closes.
    OHM::ContextSetSelection(Obj({2, 0}), ContextType::Track);
    hover(gate);
    EXPECT_FALSE(OHM::GetOutline(gate));
    OHM::ContextCleanSelection();
    Frames(1);
    EXPECT_EQ(OHM::GetOutline(gate), OutlineProfile::MouseHover);
    // A building loaded from the map outside the plain editor takes no hover outline.
    hover(nullptr);
    LevelManager::Mode = LevelEditorMode::Free;
    land->GetBlock({-1, 0})->Station->SetLoadedFromMap(true);
    hover(gate);
    EXPECT_FALSE(OHM::GetOutline(gate));
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

TEST_F(SelectionTest, MovesOntoEmptyOrWaterCellsKeepEveryObject) {
    Field(3);
    using OHM = ObjectHighlightManager;
    auto quick = [&](engine::GameObject* h) {
        SelectionBox::ExitSelection();
        return SelectionBox::CheckQuickMovableAndSelect(h);
    };
    // A turn block onto an empty cell brings a track of its old type and keeps its group.
    Track({0, 0}, TrackType::Conner, 2);
    land->SetBlockRotatable(At({0, 0}), 3, false);
    ASSERT_TRUE(quick(OHM::HighlightOf(land->GetTrackAt({0, 0}))));
    Move({0, 2});
    ASSERT_TRUE(land->IsRotatable(At({0, 2})));
    EXPECT_EQ(At({0, 2})->LogicGroup, 3);
    EXPECT_EQ(land->GetTrackAt({0, 2})->Type, TrackType::Conner);
    EXPECT_FALSE(land->IsRotatable(At({0, 0})));

    // A train whose head target has no track lays the tracks its cars stood on.
    Straight({1, -1}, 1);
    Straight({2, -1}, 1);
    Train* train = land->AddTrain(land->GetTrackAt({2, -1}), true, false);
    train->AddPart(Def::TrainCabinPoolID, land->GetTrackAt({1, -1}), true);
    ASSERT_TRUE(quick(OHM::HighlightOf(train->Parts[1])));
    Move({-1, -1});
    Train* moved = land->GetTrainAt({1, -2});
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Parts.size(), 2u);
    EXPECT_NE(land->GetTrackAt({0, -2}), nullptr);
    EXPECT_EQ(land->TrainList.size(), 1u);

    // A building whose target refuses it (water) goes back to its own cell.
    Straight({-2, 1}, 1);
    land->BuildClockTower(At({-2, 1}), 0, false);
    At({-1, 1})->LoadToWater();
    ASSERT_TRUE(quick(OHM::HighlightOf(At({-2, 1})->Station.get())));
    Move({1, 0});
    EXPECT_TRUE(At({-2, 1})->Station->IsClockTower());
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

TEST_F(SelectionTest, WithoutAMapALockSetsItsFlagAndAnUnlockKeepsIt) {
    Land* map = Land::Inst;
    Land::Inst = nullptr;
    LayerManager::LockLayer(EditorLayer::OnTrack);
    LayerManager::UnlockLayer(EditorLayer::OnTrack);
    const bool locked = LayerManager::IsLocking(EditorLayer::OnTrack);
    Land::Inst = map;
    EXPECT_TRUE(locked);
    LayerManager::UnlockLayer(EditorLayer::OnTrack);
    EXPECT_FALSE(LayerManager::IsLocking(EditorLayer::OnTrack));
}

}  // namespace TamselPuzzle
