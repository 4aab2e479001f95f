// From the title to a saved map and back, in the real window under a display, by clicks and keys pushed
// into SDL's queue: the title is drawn, the editor saves a map under a typed title, and free play lists
// it with its thumbnail and plays it. Skipped when there is no display.
#include <gtest/gtest.h>
#include <imgui.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "ScratchDataDir.h"
#include "SdlEvents.h"
#include "SmallWindow.h"
#include "WidgetClicks.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "levels/SystemTool.h"
#include "online/NetworkManager.h"
#include "ui/FreePlayPanel.h"
#include "ui/MapThumb.h"
#include "ui/ModalOverlay.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

class TitleMenusWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        data.emplace("tp_title_window");
        LevelManager::Mode = LevelEditorMode::Editor;
        LevelManager::_lastIsLevel = false;
        TamselGame::user.CurrentUserInfo.reset();
        ModalOverlay::Reset();
        engine::EngineConfig config = SmallWindow("title menus");
        // The size the settings ask for, so the window keeps it.
        config.screenWidth = 1280;
        config.screenHeight = 720;
        eng = std::make_unique<engine::Engine>(config);
        SceneBuilders::RegisterAll(false);
    }
    void TearDown() override {
        if (!eng) return;
        eng.reset();
        data.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    static engine::GameObject* Under(const char* root, const std::string& name) {
        return WidgetClicks::Under(root, name);
    }
    void Click(engine::GameObject* widget) {
        WidgetClicks::Click(widget, [this](int n) { Frames(n); });
    }
    void Key(SDL_Keycode key) {
        SdlEvents::Key(key, true);
        Frames(1);
        SdlEvents::Key(key, false);
        Frames(1);
    }
    static bool Visible(const char* view) { return engine::Views::IsVisible("General", view); }

    std::optional<ScratchDataDir> data;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(TitleMenusWindow, TitleToEditorSaveAndBackToFreePlayWhichListsAndPlaysTheMap) {
    engine::LogCapture log;
    // The screen's middle, read while the frame is drawn.
    glm::ivec3 middle{-1};
    glm::vec4 sky{0.f};
    eng->AddFrameHook(engine::FramePhase::Render, [&] {
        if (engine::Camera* cam = engine::Camera::main()) sky = cam->backgroundColor;
        // Read inside the UI's drawing, once the scene is on the screen.
        ImGui::GetForegroundDrawList()->AddCallback(
            [](const ImDrawList*, const ImDrawCmd* cmd) {
                const engine::Image px = engine::Engine::Inst()->renderer()->ReadPixels(
                    engine::Screen::width / 2, engine::Screen::height / 3, 1, 1);
                *static_cast<glm::ivec3*>(cmd->UserCallbackData) = {px.Pixels()[0], px.Pixels()[1],
                                                                    px.Pixels()[2]};
            },
            &middle);
    });
    engine::SceneManager::LoadNow("Title_SmallScreen");
    Frames(30);
    // The title draws its tabletop: the middle of the screen is neither black nor the sky.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_NE(middle, glm::ivec3(0)) << "black frame";
    EXPECT_NE(middle, glm::ivec3(glm::round(glm::vec3(sky) * 255.f))) << "only the sky";
    EXPECT_TRUE(engine::Views::IsVisible("Title", "Title Main Menu"));

    // To the editor through the recommendation.
    Click(Under("Title Main Menu", "Editor"));
    ASSERT_TRUE(Visible("Editor Recommand Panel"));
    Click(Under("Editor Recommand Panel", "Confirm"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Game_Touch"; }));
    ASSERT_TRUE(RunUntil([] { return Visible("info bar") && engine::GameObject::Find("Menu Button"); }));
    Frames(120);
    // An untitled map opens the handbook first; the back key closes it.
    if (Visible("Handbook")) Key(SDLK_ESCAPE);

    // The menu: a typed title, then save a new map.
    Click(engine::GameObject::Find("Menu Button"));
    ASSERT_TRUE(Visible("Main Menu Panel"));
    Click(Under("Main Menu Panel", "Title Field")->transform()->Find("Input")->gameObject());
    SdlEvents::Text("Lakeside");
    Frames(2);
    Key(SDLK_RETURN);
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "Lakeside");
    Click(Under("Main Menu Panel", "Save"));
    ASSERT_TRUE(Visible("Main Menu Map"));
    Click(Under("Main Menu Map", "Save"));
    const fs::path maps = data->dir / "PlayerMaps";
    auto savedMaps = [&] {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(maps, ec))
            if (e.path().extension() == ".bytes") ++n;
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return savedMaps() == 1; })) << "no map saved";
    Frames(90);
    EXPECT_FALSE(Visible("Main Menu Map"));

    // Back to the title through the exit confirmation.
    Click(engine::GameObject::Find("Menu Button"));
    Click(Under("Main Menu Panel", "Exit"));
    ASSERT_TRUE(Visible("Back To Home Panel"));
    EXPECT_TRUE(ModalOverlay::Blocking) << "the confirmation keeps the overlay";
    Click(Under("Back To Home Panel", "Exit"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Title_SmallScreen"; }));
    ASSERT_TRUE(RunUntil([] { return engine::Views::IsVisible("Title", "Title Main Menu"); }));
    Frames(10);

    // Free play lists the map with its thumbnail and plays it.
    Click(Under("Title Main Menu", "Free Play"));
    ASSERT_TRUE(Visible("Free Play Panel"));
    ASSERT_TRUE(RunUntil([] { return FreePlayPanel::Inst && !FreePlayPanel::Inst->Thumbs().empty(); }));
    MapThumb* thumb = FreePlayPanel::Inst->Thumbs().front();
    EXPECT_EQ(thumb->mapLabel->text, "Lakeside");
    ASSERT_TRUE(thumb->screenshot().has_value()) << "listed without its thumbnail";
    // The thumbnail shows the map: its middle is not the black of an empty capture.
    const auto picture = thumb->screenshot()->DecodeImage();
    ASSERT_TRUE(picture);
    const std::size_t centre =
        (static_cast<std::size_t>(picture->Height() / 2) * picture->Width() + picture->Width() / 2) * 4;
    EXPECT_GT(picture->Pixels()[centre] + picture->Pixels()[centre + 1] + picture->Pixels()[centre + 2], 30);
    EXPECT_NE(eng->renderer()->TextureId(thumb->mapImage->texture), 0u);
    const std::string file = thumb->mapName();
    Click(thumb->gameObject());
    Frames(10);
    Click(Under("Free Play Panel", "Play"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Game_Touch"; }));
    EXPECT_EQ(LevelManager::Mode, LevelEditorMode::Free);
    EXPECT_EQ(LevelManager::_gotoLevelName, file);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace TamselPuzzle
