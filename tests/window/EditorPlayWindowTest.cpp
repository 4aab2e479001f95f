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

class EditorWindow {
  public:
    explicit EditorWindow(engine::Engine& e) : eng(e) {}
    engine::Engine& eng;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.f / 60.f);
    }
    // SDL counts y from the top, the engine from the bottom.
    static int SdlY(float y) { return engine::Screen::height - static_cast<int>(y); }
    void MoveTo(glm::vec2 p, int frames = 2) {
        SdlEvents::MouseMove(static_cast<int>(p.x), SdlY(p.y));
        Frames(frames);
    }
    void Button(glm::vec2 p, bool down, Uint8 button = SDL_BUTTON_LEFT) {
        SdlEvents::MouseButton(static_cast<int>(p.x), SdlY(p.y), down, button);
        Frames(2);
    }
    void Click(glm::vec2 p, Uint8 button = SDL_BUTTON_LEFT) {
        MoveTo(p);
        Button(p, true, button);
        Button(p, false, button);
    }
    void Key(SDL_Keycode key) {
        SdlEvents::Key(key, true);
        Frames(2);
        SdlEvents::Key(key, false);
        Frames(2);
    }
    static glm::vec2 ScreenOf(Cell c) {
        return glm::vec2(
            engine::Camera::main()->WorldToScreenPoint(Land::Inst->GetBlock(c)->transform()->position()));
    }
    // The centre of a UI element, in screen pixels.
    static glm::vec2 UiCentre(const engine::GameObject* go) {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* canvas = engine::ui::Canvas::RootOf(go);
        return canvas->CanvasToScreen(go->GetComponent<engine::ui::RectTransform>()->canvasRect().center());
    }
    static glm::vec2 ScreenOfUi(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? UiCentre(go) : glm::vec2(-1.f);
    }
    // Left button down at `from`, carried over a few frames, up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to) {
        MoveTo(from);
        Button(from, true);
        for (int i = 1; i <= 8; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 8.f), 1);
        Button(to, false);
    }
    void ClickUi(const char* name) {
        const glm::vec2 p = ScreenOfUi(name);
        ASSERT_GE(p.x, 0.f) << name;
        Click(p);
    }
    static std::string EditorState() {
        engine::GameObject* go = engine::GameObject::Find("Mouse UX");
        return go ? go->GetComponent<engine::FsmRunner>()->CurrentState() : "(none)";
    }
};

// Reads the pixels under some screen points once the scene is drawn.
struct PixelProbe {
    static constexpr int Side = 12;  // a small square around each point
    std::vector<glm::vec2> points;
    std::vector<engine::Image> squares;
};

// Pixels of the square that changed clearly between two reads.
int Changed(const engine::Image& a, const engine::Image& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.Pixels().size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 3; ++k) d += std::abs(a.Pixels()[i + k] - b.Pixels()[i + k]);
        if (d > 30) ++n;
    }
    return n;
}
}  // namespace

TEST(EditorPlayWindow, BuildARingLevelWithTheMouseAndSolveItWithSpace) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    engine::LogCapture log;
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("tp_window_play_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    engine::Paths::SetDataDir(dataDir);
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    config.windowTitle = "editor play";
    {
        engine::Engine eng(config);
        ASSERT_NE(eng.renderer(), nullptr) << "a display is set but no window opened";
        EditorWindow w(eng);
        SceneBuilders::RegisterAll(false);
        PlatformManager::Init();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 600 && EditorWindow::EditorState() != "Idle"; ++i) w.Frames(1);
        ASSERT_EQ(EditorWindow::EditorState(), "Idle");
        w.Frames(90);  // the camera settles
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
        EXPECT_GE(Changed(tracked[0], bare[0]), 6) << "track drawn over the block";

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
        EXPECT_GE(Changed(probe.squares[1], tracked[1]), 12) << "train drawn over its track";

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
    engine::Paths::SetDataDir({});
    std::filesystem::remove_all(dataDir);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}
