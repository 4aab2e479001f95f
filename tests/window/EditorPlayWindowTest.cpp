// The editor played in the real window with the mouse and keys alone: SDL events pushed into SDL's queue
// drag a ring of track, pick a producer, a shop, an assembly building and a train from the tool bar and
// place them, give the train a car in its pop-up, make the goal in the toy maker, and Space runs the
// trains to the goal finish panel. Pixels read back show track and train
// drawn. Skipped when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "EditorWindow.h"
#include "SdlEvents.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "ui/GoalFinishPanel.h"
#include "ui/ToyBlockImage.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyGoalPanel.h"
#include "ui/ToyMakerManager.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/ToyCode.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"

namespace {
using namespace TamselPuzzle;
using Cell = HexMapTools::HexCoordinates;

// Reads the pixels under some screen points once the scene is drawn.
struct PixelProbe {
    static constexpr int Side = 12;  // a small square around each point
    std::vector<glm::vec2> points;
    std::vector<engine::Image> squares;
};

}  // namespace

TEST(EditorPlayWindow, BuildARingLevelWithTheMouseAndSolveItWithSpace) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    engine::LogCapture log;
    ScratchDataDir data("tp_window_play");
    {
        engine::Engine eng(EditorWindowConfig("editor play"));
        ASSERT_NE(eng.renderer(), nullptr) << "a display is set but no window opened";
        EditorWindow w{eng};
        ASSERT_TRUE(w.Open());
        // Closer with the wheel, one notch at a time.
        w.MoveTo(EditorWindow::ScreenOf({0, 0}));
        for (int i = 0; i < 10; ++i) {
            SdlEvents::Wheel(1.f);
            w.Frames(20);
        }

        const std::vector<Cell> ring = HexMapTools::HexUtility::GetRing(Cell::Zero, 2);
        PixelProbe probe;
        probe.points = {EditorWindow::ScreenOf(ring[3]), EditorWindow::ScreenOf(ring[11])};
        eng.AddFrameHook(engine::FramePhase::Render, [&] {
            probe.squares.clear();
            for (glm::vec2 p : probe.points)
                probe.squares.push_back(eng.renderer()->ReadPixels(
                    static_cast<int>(p.x) - PixelProbe::Side / 2,
                    static_cast<int>(p.y) - PixelProbe::Side / 2, PixelProbe::Side, PixelProbe::Side));
        });
        w.Frames(2);
        const auto bare = probe.squares;

        // The ring, dragged out with the track button.
        w.ClickUi("Track Create Mode");
        EXPECT_EQ(EditorWindow::EditorState(), "Track Hover");
        w.MoveTo(EditorWindow::ScreenOf(ring[0]));
        w.Button(EditorWindow::ScreenOf(ring[0]), true);
        for (size_t i = 1; i <= ring.size(); ++i) w.MoveTo(EditorWindow::ScreenOf(ring[i % ring.size()]), 3);
        w.Button(EditorWindow::ScreenOf(ring[0]), false);
        for (Cell c : ring) ASSERT_TRUE(Land::Inst->GetBlock(c)->HasTrack()) << c.x << "," << c.y;
        w.Click(EditorWindow::ScreenOf({0, 0}), SDL_BUTTON_RIGHT);
        EXPECT_EQ(EditorWindow::EditorState(), "Idle");
        w.Frames(2);
        const auto tracked = probe.squares;
        EXPECT_GE(Compare(tracked[0], bare[0]).changed, 6) << "track drawn over the block";

        std::vector<Cell> straights;
        for (Cell c : ring)
            if (Land::Inst->GetBlock(c)->GetTrack()->Type == TrackType::Straight) straights.push_back(c);
        ASSERT_GE(straights.size(), 3u);
        w.ClickUi("Catalog factory");
        const std::pair<const char*, Cell> buildings[] = {
            {"manufacture_b", straights[0]}, {"factory4", straights[1]}, {"assembly", straights[2]}};
        for (const auto& [button, cell] : buildings) {
            w.ClickUi(button);
            EXPECT_EQ(EditorWindow::EditorState(), "Tool") << button;
            w.Click(EditorWindow::ScreenOf(cell));
            LandBlock* b = Land::Inst->GetBlock(cell);
            EXPECT_TRUE(b->Station && !b->Station->IsEmpty()) << button;
            w.Click(EditorWindow::ScreenOf({0, 0}), SDL_BUTTON_RIGHT);
        }

        w.ClickUi("Catalog train");
        w.ClickUi("Train");
        w.MoveTo(EditorWindow::ScreenOf(ring[11]));
        SdlEvents::Wheel(1.f);  // turned to run towards the producer
        w.Frames(2);
        w.Click(EditorWindow::ScreenOf(ring[11]));
        ASSERT_EQ(Land::Inst->TrainList.size(), 1u);
        // The placed train's pop-up gives it a car.
        for (int i = 0; i < 120 && EditorWindow::EditorState() != "Context"; ++i) w.Frames(1);
        ASSERT_EQ(EditorWindow::EditorState(), "Context");
        w.ClickUi("Train1");
        ASSERT_EQ(Land::Inst->TrainList[0]->Parts.size(), 2u);
        w.Click(EditorWindow::ScreenOf({0, 0}), SDL_BUTTON_RIGHT);
        EXPECT_EQ(EditorWindow::EditorState(), "Idle");
        w.Frames(4);
        EXPECT_GE(Compare(probe.squares[1], tracked[1]).changed, 12) << "train drawn over its track";

        // The goal, one polished pyramid, made in the toy maker from the goal's plain one.
        w.Click(EditorWindow::UiCentre(ToyGoalListUi::_inst->goalPanels[0]->gameObject()));
        ASSERT_TRUE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));
        ToyCode polished(ToySourceType::Pyramid);
        polished.Polished = true;
        engine::GameObject* entry =
            ToyMakerManager::_inst->_toyImageDict.at(polished.GetPoolId())->gameObject();
        for (int page = 1; page <= 8 && !entry->activeInHierarchy(); ++page)
            if (engine::GameObject* p = engine::GameObject::Find("Page " + std::to_string(page)))
                w.Click(EditorWindow::UiCentre(p));
        ASSERT_TRUE(entry->activeInHierarchy());
        w.Drag(EditorWindow::UiCentre(entry),
               EditorWindow::UiCentre(ToyMakerManager::_inst->dropArea->gameObject()));
        w.ClickUi("Confirm");
        ASSERT_EQ(GoalManager::GetStack(0).Count(), 1);
        EXPECT_TRUE(GoalManager::GetStack(0).GetCode(0).Polished);

        w.Key(SDLK_SPACE);
        EXPECT_TRUE(AutomatonSystem::IsRunning());
        for (int i = 0; i < 60 * 60 && !engine::Views::IsVisible("General", GoalFinishPanel::kViewName); ++i)
            w.Frames(1);
        EXPECT_TRUE(engine::Views::IsVisible("General", GoalFinishPanel::kViewName));
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}
