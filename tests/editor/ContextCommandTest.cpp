// The context pop-up: which pop-up an object gets, its controls' presets, and the commands its buttons run.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/ContextPopup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Views.h"
#include "ui/UIColorGroup.h"

namespace TamselPuzzle {

class ContextCommandTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        popup = ContextPopup::Build(canvas);
        Frames(1);
        Field(3);
    }
    // Opens the object's pop-up as the interaction does and presses one of its buttons.
    ContextType Open(Cell c) {
        const ContextType type = ContextPopup::GetContextType(Obj(c));
        EditorCore::SetContextMode(type);
        ContextPopup::SetContextBlockObject(Obj(c), type);
        ContextPopup::ShowContextUIByType(type);
        return type;
    }
    bool Press(const std::string& event) { return ContextPopup::CheckEvent(event); }
    static bool Shown(const char* view) { return engine::Views::IsVisible(ContextPopup::kCategory, view); }
    int Selected(UIColorGroup* g) const { return g->SelectedIndex(); }

    ContextPopup* popup = nullptr;
};

TEST_F(ContextCommandTest, EachObjectGetsItsPopupAndItsControlsPreset) {
    Straight({0, 0});
    land->BuildClockTower(At({0, 0}), 0, false);
    EXPECT_EQ(Open({0, 0}), ContextType::ClockTower);
    for (const char* v : {ContextPopup::FactoryView, ContextPopup::TrackView}) EXPECT_FALSE(Shown(v));

    // A train on a building's block gets the train's pop-up, with its cabin count lit.
    Straight({1, 0});
    Straight({2, 0});
    land->BuildGate(At({1, 0}), 0, false);
    Train* train = land->AddTrain(land->GetTrackAt({1, 0}), true, false);
    train->AddPart(Def::TrainCabinPoolID, land->GetTrackAt({2, 0}), true);
    EXPECT_EQ(Open({1, 0}), ContextType::Train);
    EXPECT_TRUE(Shown(ContextPopup::TrainView));
    EXPECT_TRUE(popup->trainLinkNumberBacks[1]->enabled());
    EXPECT_FALSE(popup->trainLinkNumberBacks[0]->enabled());

    Straight({-1, 0});
    land->BuildPortal(At({-1, 0}), 0, 3, false);
    EXPECT_EQ(Open({-1, 0}), ContextType::Portal);
    EXPECT_EQ(Selected(popup->portalColorGroup.Get()), 3);

    Straight({0, 1});
    land->AddTrigger(At({0, 1}), 3, false, true)->SetGroup(2);
    EXPECT_EQ(Open({0, 1}), ContextType::Trigger);
    EXPECT_EQ(Selected(popup->triggerColorGroup.Get()), 1);
    EXPECT_TRUE(popup->triggerStepToggles[2]->isOn());

    Straight({-1, 1});
    land->AddStation(At({-1, 1}), StationType::Paint, 0, false, false);
    EXPECT_EQ(Open({-1, 1}), ContextType::Paint);
    EXPECT_EQ(EditorCore::CurrContext, ContextType::Factory);
    EXPECT_TRUE(Shown(ContextPopup::FactoryView));
    EXPECT_TRUE(Shown(ContextPopup::PaintView));

    // Villages only in the plain editor; hidden blocks and fixed level objects get none.
    At({2, -2})->AttachObject->NewVillage("village3", 0);
    EXPECT_EQ(Open({2, -2}), ContextType::Solo);
    LevelManager::Mode = LevelEditorMode::Free;
    EXPECT_EQ(ContextPopup::GetContextType(Obj({2, -2})), ContextType::None);
    At({-1, 0})->Station->SetLoadedFromMap(true);
    EXPECT_EQ(ContextPopup::GetContextType(Obj({-1, 0})), ContextType::None);
    LevelManager::Mode = LevelEditorMode::Editor;
    At({-2, 2})->SetVisible(false);
    EXPECT_EQ(ContextPopup::GetContextType(Obj({-2, 2})), ContextType::None);

    ContextPopup::HideAll(true);
    EXPECT_FALSE(Shown(ContextPopup::TrainView));
}

TEST_F(ContextCommandTest, ColourButtonsSetGroupsAndClearThePass) {
    Straight({0, 0});
    Straight({1, 0});
    Straight({2, 0});
    Straight({0, 1});
    land->BuildPortal(At({0, 0}), 0, 0, false);
    land->BuildPortal(At({1, 0}), 0, 2, false);
    land->BuildPortal(At({2, 0}), 0, 2, false);
    LevelManager::SetAutomatonPass();
    ASSERT_EQ(Open({0, 0}), ContextType::Portal);
    EXPECT_TRUE(Press("Num 3"));
    EXPECT_EQ(At({0, 0})->Station->NumberPara1, 2);
    EXPECT_EQ(Selected(popup->portalColorGroup.Get()), 2);
    // The third portal of a group warns, and the group is set anyway.
    EXPECT_EQ(LastTerm(), "MSG/portal_color_conflict");
    EXPECT_FALSE(LevelManager::GetAutomatonPass());

    land->AddTrigger(At({0, 1}), 2, false, true);
    ASSERT_EQ(Open({0, 1}), ContextType::Trigger);
    Press("Num 3");
    EXPECT_EQ(land->GetTrigger({0, 1})->LogicGroup, 3);
    EXPECT_EQ(Selected(popup->triggerColorGroup.Get()), 2);
    popup->triggerStepToggles[0]->SetIsOn(true);
    EXPECT_EQ(land->GetTrigger({0, 1})->TurnStep, 1);
    Press("Flip");
    EXPECT_FALSE(land->GetTrigger({0, 1})->Forward);

    Straight({-1, 0});
    land->AddStation(At({-1, 0}), StationType::Paint, 0, false, false);
    Open({-1, 0});
    Press("Num 4");
    EXPECT_EQ(At({-1, 0})->Station->NumberPara1, 3);

    // A clock tower takes flip, open and close though it shows no view.
    Straight({-2, 0});
    land->BuildClockTower(At({-2, 0}), 0, false);
    Open({-2, 0});
    const int dir = At({-2, 0})->Station->Direction;
    Press("Set Close");
    EXPECT_FALSE(At({-2, 0})->Station->OpenState);
    Press("Set Open");
    EXPECT_TRUE(At({-2, 0})->Station->OpenState);
    Press("Flip");
    EXPECT_EQ(At({-2, 0})->Station->Direction, (dir + 3) % 6);

    // A turn block takes its group from its colour buttons.
    Straight({0, -1});
    land->SetBlockRotatable(At({0, -1}), 1, false);
    ASSERT_EQ(Open({0, -1}), ContextType::Rotator);
    Press("Num 5");
    EXPECT_EQ(At({0, -1})->LogicGroup, 5);
    EXPECT_FALSE(Press("Unknown Button"));
    // Remove takes the object away as one undo step and closes the pop-up.
    Open({-1, 0});
    const std::size_t steps = History::_steps.size();
    EXPECT_TRUE(Press("Context Remove"));
    EXPECT_TRUE(At({-1, 0})->Station->IsEmpty());
    EXPECT_EQ(History::_steps.size(), steps + 1);
    EXPECT_FALSE(Shown(ContextPopup::FactoryView));
    ASSERT_EQ(Open({0, -1}), ContextType::Rotator);
    // Outside the context state the buttons change nothing.
    EditorCore::SetSelectMode();
    Press("Num 2");
    EXPECT_EQ(At({0, -1})->LogicGroup, 5);
}

TEST_F(ContextCommandTest, CabinCountFollowsFreeJoinedTrackBehindTheTrain) {
    // A line of track: the head on (0,0), two free joined pieces behind it, then a building.
    for (int x = 0; x <= 3; ++x) Straight({x, 0}, 1);
    land->BuildGate(At({3, 0}), 0, false);
    Train* train = land->AddTrain(land->GetTrackAt({0, 0}), true, false);
    const int rear =
        train->Head()->StartForward ? land->GetTrackAt({0, 0})->StartPort : land->GetTrackAt({0, 0})->EndPort;
    ASSERT_EQ(HexMapTools::HexUtility::GetNeighbour({0, 0}, rear), (Cell{1, 0})) << "the rear faces east";
    ASSERT_EQ(Open({0, 0}), ContextType::Train);
    Press("Train3");
    EXPECT_EQ(land->GetTrainAt({0, 0})->Parts.size(), 3u);
    EXPECT_TRUE(popup->trainLinkNumberBacks[3]->enabled());
    Press("Train0");
    EXPECT_EQ(land->GetTrainAt({0, 0})->Parts.size(), 1u);
    // A marked track under a cabin marks the train.
    land->GetTrackAt({1, 0})->SetInSolution(true);
    Press("Train1");
    EXPECT_TRUE(land->GetTrainAt({0, 0})->IsInSolution());
}

TEST_F(ContextCommandTest, SubtractShopFlipsToItsFarCellOnlyWhenTheFarSideTakesIt) {
    Straight({0, 0}, 1);
    Straight({-1, 2}, 1);
    ASSERT_TRUE(EditorCore::ToolAddFactory(At({0, 0}), StationType::Subtract, 0, false));
    ASSERT_EQ(At({0, 0})->Station->Direction, 0);
    const std::size_t steps = History::_steps.size();
    // Far cell one level up: refused while the shop still stands, no step recorded.
    At({-1, 2})->SetLevelAndHeight(1);
    Open({0, 0});
    Press("Flip");
    EXPECT_TRUE(At({0, 0})->Station->IsSubtract());
    EXPECT_EQ(History::_steps.size(), steps);
    EXPECT_EQ(LastTerm(), "MSG/uneven_terrain");
    At({-1, 2})->SetLevelAndHeight(0);
    Press("Flip");
    EXPECT_TRUE(At({0, 0})->Station->IsEmpty());
    EXPECT_TRUE(At({-1, 2})->Station->IsSubtract());
    EXPECT_EQ(History::_steps.size(), steps + 1);
}

TEST_F(ContextCommandTest, VillagesTurnByTheirNewFootprintOnTheSameLevel) {
    const std::string big = Def::ToolType2Name(ToolType::Village16);
    At({0, 0})->AttachObject->NewVillage(big, 2);
    ASSERT_EQ(Open({0, 0}), ContextType::Solo);
    // Clockwise from 2 to 1 newly covers the north-east neighbour, which lies a level higher.
    At({0, 1})->SetLevelAndHeight(1);
    Press("Rotate Clockwise");
    EXPECT_EQ(At({0, 0})->AttachObject->Direction, 2);
    At({0, 1})->SetLevelAndHeight(0);
    Press("Rotate Clockwise");
    EXPECT_EQ(At({0, 0})->AttachObject->Direction, 1);
    Press("Rotate Counter Clockwise");
    EXPECT_EQ(At({0, 0})->AttachObject->Direction, 2);
}

TEST_F(ContextCommandTest, ColourGroupsLightOneBackOrNone) {
    UIColorGroup* g = popup->gateColorGroup.Get();
    g->SetSelected(4);
    EXPECT_EQ(g->colorBacks[4]->color, UIColorGroup::SelectedColor);
    EXPECT_EQ(g->colorBacks[0]->color, UIColorGroup::normalColor);
    for (int bad : {-1, 5}) {
        g->SetSelected(bad);
        for (const auto& back : g->colorBacks) EXPECT_EQ(back->color, UIColorGroup::normalColor) << bad;
    }
}

}  // namespace TamselPuzzle
