// A whole level built and run by fingers alone in the real window: tools picked from the touch tool panel
// by taps, a ring of track drawn with one finger, a producer, a shop, an assembly building and a train
// placed by taps, the train given a car in its touch context, the goal made in the toy maker with a finger
// drag, and the run button tapped until the goal finish panel shows. Skipped when there is no display.
#include "TouchWindow.h"
#include "WidgetClicks.h"
#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/ToolCursorModelController.h"
#include "input/TouchPointCursor.h"
#include "input/TouchUX.h"
#include "ui/GoalFinishPanel.h"
#include "ui/TouchContextPanels.h"
#include "ui/TouchCurrentToolPanel.h"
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

using namespace TamselPuzzle;

namespace {

using Cell = HexMapTools::HexCoordinates;
using State = TouchUX::State;

class TouchLevelWindow : public TouchWindow {
  protected:
    static glm::vec2 OfCell(Cell c) { return OfBlock(c.x, c.y); }
    static glm::vec2 OfWidget(const char* root, const std::string& name) {
        engine::GameObject* go = WidgetClicks::Under(root, name);
        EXPECT_NE(go, nullptr) << root << " / " << name;
        return go ? OfObject(go) : glm::vec2(0.5f);
    }
    static glm::vec2 OfObject(engine::GameObject* go) {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto rect = go->GetComponent<engine::ui::RectTransform>()->canvasRect();
        return Fraction(engine::ui::Canvas::RootOf(go)->CanvasToScreen(rect.center()));
    }
    // One finger down on the first point, through the others a few frames each, up on the last.
    void Stroke(const std::vector<glm::vec2>& points, int framesEach = 3) {
        SdlEvents::Finger(SDL_FINGERDOWN, 4, points.front().x, points.front().y);
        Frames(1);
        for (const glm::vec2& p : points) {
            for (int i = 0; i < framesEach; ++i) {
                SdlEvents::Finger(SDL_FINGERMOTION, 4, p.x + 0.0004f * static_cast<float>(i), p.y);
                Frames(1);
            }
        }
        SdlEvents::Finger(SDL_FINGERUP, 4, points.back().x, points.back().y);
        Frames(3);
    }
    // Two fingers spread apart about the centre: the camera comes nearer.
    void Spread() {
        SdlEvents::Finger(SDL_FINGERDOWN, 1, 0.45f, 0.5f);
        SdlEvents::Finger(SDL_FINGERDOWN, 2, 0.55f, 0.5f);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float r = 0.05f + 0.01f * static_cast<float>(i);
            SdlEvents::Finger(SDL_FINGERMOTION, 1, 0.5f - r, 0.5f);
            SdlEvents::Finger(SDL_FINGERMOTION, 2, 0.5f + r, 0.5f);
            Frames(1);
        }
        SdlEvents::Finger(SDL_FINGERUP, 1, 0.35f, 0.5f);
        SdlEvents::Finger(SDL_FINGERUP, 2, 0.65f, 0.5f);
        Frames(3);
    }
    // Picks a tool from the touch tool panel: its catalog first, then the tool.
    void PickTool(const char* catalog, const char* tool) {
        Tap(OfUncovered(std::string("Catalog ") + catalog));
        Tap(OfUncovered(tool));
        ASSERT_EQ(TouchUX::CurrentState(), State::Placing) << tool;
    }
    // Closes the temporary context a placement opened, then leaves placing.
    void ClosePlacing() {
        if (TouchUX::IsTouchContextVisible()) Tap(OfWidget(TouchUX::TouchContextView, "Close Context"));
        ASSERT_FALSE(TouchUX::IsTouchContextVisible());
        Tap(OfWidget(TouchCurrentToolPanel::kViewName, "Exit Placing"));
        ASSERT_EQ(TouchUX::CurrentState(), State::Idle);
    }
};

TEST_F(TouchLevelWindow, ARingLevelIsBuiltAndSolvedByFingersAlone) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) Spread();
    Frames(30);

    // The ring, drawn with one finger in track mode.
    const std::vector<Cell> ring = HexMapTools::HexUtility::GetRing(Cell::Zero, 2);
    Tap(OfUncovered("Track Create Mode"));
    ASSERT_EQ(TouchUX::CurrentState(), State::Track);
    std::vector<glm::vec2> path;
    for (std::size_t i = 0; i <= ring.size(); ++i) path.push_back(OfCell(ring[i % ring.size()]));
    Stroke(path);
    for (Cell c : ring) ASSERT_TRUE(Land::Inst->GetBlock(c)->HasTrack()) << c.x << "," << c.y;
    Tap(OfWidget("Touch Track Panel", "touch/exit"));
    ASSERT_EQ(TouchUX::CurrentState(), State::Idle);

    std::vector<Cell> straights;
    for (Cell c : ring)
        if (Land::Inst->GetBlock(c)->GetTrack()->Type == TrackType::Straight) straights.push_back(c);
    ASSERT_GE(straights.size(), 3u);
    const std::pair<const char*, Cell> buildings[] = {
        {"manufacture_b", straights[0]}, {"factory4", straights[1]}, {"assembly", straights[2]}};
    for (const auto& [tool, cell] : buildings) {
        PickTool("factory", tool);
        // The press shows the tool's model on the block, lit as valid; the lift builds.
        const glm::vec2 at = OfCell(cell);
        SdlEvents::Finger(SDL_FINGERDOWN, 5, at.x, at.y);
        Frames(2);
        EXPECT_TRUE(ToolCursorModelController::_inst->gameObject()->activeInHierarchy()) << tool;
        EXPECT_TRUE(ToolCursorModelController::ToolValid) << tool;
        EXPECT_TRUE(TouchPointCursor::Holding());
        SdlEvents::Finger(SDL_FINGERUP, 5, at.x, at.y);
        Frames(3);
        EXPECT_FALSE(TouchPointCursor::Holding());
        LandBlock* b = Land::Inst->GetBlock(cell);
        ASSERT_TRUE(b->Station && !b->Station->IsEmpty()) << tool;
        ClosePlacing();
    }

    // The train; its touch context gives it a car.
    PickTool("train", "Train");
    Tap(OfCell(ring[11]));
    ASSERT_EQ(Land::Inst->TrainList.size(), 1u);
    ASSERT_TRUE(TouchUX::IsTouchContextVisible());
    // Placed facing away from the producer: flipped to run towards it, with room behind for a car.
    const bool forward = Land::Inst->TrainList[0]->Parts[0]->StartForward;
    Tap(OfWidget(TouchContextPanels::TrainPanel, "Flip"));
    EXPECT_NE(Land::Inst->TrainList[0]->Parts[0]->StartForward, forward);
    Tap(OfWidget(TouchContextPanels::TrainPanel, "Train1"));
    ASSERT_EQ(Land::Inst->TrainList[0]->Parts.size(), 2u);
    ClosePlacing();

    // The goal, one polished pyramid, made in the toy maker from the goal's plain one.
    Tap(OfObject(ToyGoalListUi::_inst->goalPanels[0]->gameObject()));
    ASSERT_TRUE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));
    ToyCode polished(ToySourceType::Pyramid);
    polished.Polished = true;
    engine::GameObject* entry = ToyMakerManager::_inst->_toyImageDict.at(polished.GetPoolId())->gameObject();
    for (int page = 1; page <= 8 && !entry->activeInHierarchy(); ++page)
        Tap(OfUi("Page " + std::to_string(page)));
    ASSERT_TRUE(entry->activeInHierarchy());
    const glm::vec2 from = OfObject(entry);
    const glm::vec2 to = OfObject(ToyMakerManager::_inst->dropArea->gameObject());
    std::vector<glm::vec2> drag;
    for (int i = 0; i <= 8; ++i) drag.push_back(from + (to - from) * (static_cast<float>(i) / 8.f));
    Stroke(drag, 1);
    Tap(OfUi("Confirm"));
    ASSERT_EQ(GoalManager::GetStack(0).Count(), 1);
    EXPECT_TRUE(GoalManager::GetStack(0).GetCode(0).Polished);

    Tap(OfUi("Run Button"));
    EXPECT_TRUE(AutomatonSystem::IsRunning());
    for (int i = 0; i < 60 * 60 && !engine::Views::IsVisible("General", GoalFinishPanel::kViewName); ++i)
        Frames(1);
    EXPECT_TRUE(engine::Views::IsVisible("General", GoalFinishPanel::kViewName));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
