// A level built and solved with the mouse and keys alone, headless: a ring of track dragged out, a
// producer, a shop, an assembly building and a train placed from the tool buttons, then Space.
#include <gtest/gtest.h>

#include "MouseFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "ui/GoalFinishPanel.h"
#include "ui/ToyBlockImage.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyGoalPanel.h"
#include "ui/ToyMakerManager.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/hex/HexUtility.h"
#include "world/objects/Station.h"
#include "world/objects/ToyCode.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"

namespace TamselPuzzle {

TEST_F(MouseTest, ARingOfTrackWithProducerShopAssemblyAndTrainSolvesItsGoal) {
    const std::vector<Cell> ring = HexMapTools::HexUtility::GetRing(Cell::Zero, 2);
    ASSERT_EQ(ring.size(), 12u);
    Tool("Track Create Mode");
    MoveTo(ScreenOf(ring[0]));
    Button(0, true);
    for (size_t i = 1; i <= ring.size(); ++i) MoveTo(ScreenOf(ring[i % ring.size()]), 2);
    Button(0, false);
    for (Cell c : ring) ASSERT_TRUE(Block(c)->HasTrack()) << c.x << "," << c.y;
    ClickAt(ScreenOf({0, 0}), 1);  // leave track drawing
    ASSERT_EQ(EditorState(), "Idle");

    // Straight pieces take the buildings.
    std::vector<Cell> straights;
    for (Cell c : ring)
        if (Block(c)->GetTrack()->Type == TrackType::Straight) straights.push_back(c);
    ASSERT_GE(straights.size(), 3u);
    const Cell producer = straights[0], shop = straights[1], assembly = straights[2];
    for (auto [button, cell] : {std::pair{"manufacture_b", producer}, std::pair{"factory4", shop},
                                std::pair{"assembly", assembly}}) {
        Tool(button);
        ClickAt(ScreenOf(cell));
        EXPECT_TRUE(Block(cell)->Station && !Block(cell)->Station->IsEmpty()) << button;
        ClickAt(ScreenOf({0, 0}), 1);
    }
    Tool("Train");
    MoveTo(ScreenOf(ring[ring.size() - 1]));
    engine::Input::Queue(engine::InputEvent::Wheel({0.f, 1.f}));  // turned to run towards the producer
    Frames(1);
    ClickAt(ScreenOf(ring[ring.size() - 1]));
    ASSERT_EQ(Land::Inst->TrainList.size(), 1u);
    // A placed train opens its pop-up, where it gets a car.
    for (int i = 0; i < 120 && EditorState() != "Context"; ++i) Frames(1);
    ASSERT_EQ(EditorState(), "Context");
    ClickAt(UiCentre(engine::GameObject::Find("Train1")));
    ASSERT_EQ(Land::Inst->TrainList[0]->Parts.size(), 2u);
    ClickAt(ScreenOf({0, 0}), 1);
    EXPECT_EQ(EditorState(), "Idle");

    // The goal, one polished pyramid, made in the toy maker from the goal's plain one.
    ClickAt(UiCentre(ToyGoalListUi::_inst->goalPanels[0]->gameObject()));
    ASSERT_TRUE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));
    ToyMakerManager* maker = ToyMakerManager::_inst;
    ToyCode polished(ToySourceType::Pyramid);
    polished.Polished = true;
    engine::GameObject* entry = maker->_toyImageDict.at(polished.GetPoolId())->gameObject();
    for (int page = 1; page <= 8 && !entry->activeInHierarchy(); ++page)
        if (engine::GameObject* p = engine::GameObject::Find("Page " + std::to_string(page)))
            ClickAt(UiCentre(p));
    ASSERT_TRUE(entry->activeInHierarchy());
    // A pyramid tops the stack: dropped on it, it takes the plain one's place.
    Drag(UiCentre(entry), UiCentre(maker->dropArea->gameObject()));
    ASSERT_EQ(ToyMakerManager::CodeStack.Count(), 1);
    EXPECT_TRUE(ToyMakerManager::CodeStack.GetCode(0).Polished);
    ClickAt(UiCentre(engine::GameObject::Find("Confirm")));
    ASSERT_EQ(GoalManager::GetStack(0).Count(), 1);
    EXPECT_TRUE(GoalManager::GetStack(0).GetCode(0).Polished);
    EXPECT_EQ(GoalManager::TargetNumber[0], 1);

    Key(engine::KeyCode::Space);
    ASSERT_TRUE(AutomatonSystem::IsRunning());
    for (int i = 0; i < 60 * 60 && !engine::Views::IsVisible("General", GoalFinishPanel::kViewName); ++i)
        Frames(1);
    EXPECT_TRUE(engine::Views::IsVisible("General", GoalFinishPanel::kViewName));
}

}  // namespace TamselPuzzle
