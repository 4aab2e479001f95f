// The settings panel, the handbook and the scratch board on the real window, worked by SDL events pushed
// into SDL's queue: the window follows the settings clicked, a handbook page turns, and a stroke drawn on
// the scratch board shows in its picture and on the screen. Skipped when there is no display.
#include <gtest/gtest.h>

#include <imgui.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ScratchDataDir.h"
#include "SdlEvents.h"
#include "WidgetClicks.h"
#include "engine/backend/Display.h"
#include "engine/backend/Graphics.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "platform/PlatformManager.h"
#include "ui/Handbook.h"
#include "ui/ScratchBoard.h"
#include "ui/SettingsPanel.h"

namespace TamselPuzzle {
namespace {

// Drives the real window through SDL's event queue in one long test that carries state from step
// to step: stored settings shape the window, the settings panel changes and saves them, then the
// handbook and the scratch board follow in the editor. The fixture owns the engine and a fresh
// data folder, and input takes effect only when frames are stepped, so helpers push events and
// then run frames. Results are checked three ways: through the objects' own state, through the
// sheet's picture, and through pixels read from the screen after the UI is drawn.
constexpr float kFrame = 1.f / 60.f;

class PanelsWindowTest : public ::testing::Test {
  protected:
    // The skip comes before anything is built, so without a display the engine and the data folder
    // stay empty and TearDown's resets of them do nothing.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        // The display settings are static and outlive an engine. The test leaves the target frame
        // rate at 30, so they are reset before the engine starts and again after it is gone.
        engine::Display::Reset();
        data.emplace("tp_panels_window");
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::EngineConfig config;
        config.headless = false;
        config.screenWidth = 640;
        config.screenHeight = 360;
        config.windowTitle = "panels";
        eng = std::make_unique<engine::Engine>(config);
        ASSERT_NE(eng->imgui(), nullptr) << "a display is set but the UI did not start";
        SceneBuilders::RegisterAll(false);
        PlatformManager::Init();
    }
    void TearDown() override {
        // The engine goes first, while its data folder still exists; resetting the folder object
        // deletes the files and clears the data path.
        eng.reset();
        engine::Display::Reset();
        data.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kFrame);
    }
    static glm::ivec2 At(const engine::GameObject* obj, glm::vec2 fraction = {0.5f, 0.5f}) {
        return WidgetClicks::At(obj, fraction);
    }
    // Refuses a missing or inactive widget, so a failed lookup by ButtonIn shows up here as a test
    // failure. The assertion leaves only this helper; the test itself runs on.
    void Click(const engine::GameObject* obj) {
        ASSERT_TRUE(obj && obj->activeInHierarchy());
        WidgetClicks::Click(
            obj, [this](int n) { Frames(n); }, 2);
    }
    // The button of that name under the view's object.
    static engine::GameObject* ButtonIn(const char* view, const char* name) {
        engine::GameObject* root = engine::GameObject::Find(view);
        if (!root) return nullptr;
        for (auto* b : root->GetComponentsInChildren<engine::ui::Button>())
            if (b->gameObject()->name() == name) return b->gameObject();
        return nullptr;
    }
    // Looks up a path below root, which must not be null. Gives null when nothing lies at that
    // path.
    static engine::GameObject* Find(const engine::GameObject* root, const char* path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The screen's pixel at SDL window coordinates, read after the UI is drawn.
    std::array<int, 3> ScreenPixel(glm::ivec2 p) {
        // SDL counts y from the top and the renderer from the bottom, so the row is flipped: in a
        // window 450 high, y = 0 becomes 449.
        probe = {eng->renderer(), {p.x, engine::Screen::height - 1 - p.y}, {}};
        // The hook runs while the UI is still being recorded, so reading there would miss it. It
        // queues a callback on the foreground list instead, which ImGui runs when it draws that
        // list, over the windows.
        const int hook = eng->AddFrameHook(engine::FramePhase::Render, [this] {
            ImGui::GetForegroundDrawList()->AddCallback(
                [](const ImDrawList*, const ImDrawCmd* cmd) {
                    // ImGui takes a plain function pointer, so the lambda can capture nothing and
                    // gets the probe through the command's user data.
                    auto* pr = static_cast<Probe*>(cmd->UserCallbackData);
                    const engine::Image px = pr->renderer->ReadPixels(pr->at.x, pr->at.y, 1, 1);
                    pr->rgb = {px.Pixels()[0], px.Pixels()[1], px.Pixels()[2]};
                },
                &probe);
        });
        // One frame records the callback and runs it, so every reading also moves the game on by
        // one frame. The hook is then removed, or later frames would go on reading.
        Frames(1);
        eng->RemoveFrameHook(hook);
        return probe.rgb;
    }

    // Carries the request to the draw callback and the colour back. It is a member because the
    // callback runs after the hook has returned and needs an address that is still valid.
    struct Probe {
        engine::Renderer* renderer = nullptr;
        glm::ivec2 at{0};
        std::array<int, 3> rgb{};
    } probe;
    std::optional<ScratchDataDir> data;
    std::unique_ptr<engine::Engine> eng;
};

// The sheet's picture at a screen point (SDL coordinates) on the sheet.
std::array<int, 3> PicturePixel(SimpleDrawingTool* sheet, glm::ivec2 sdl) {
    // Reads the sheet's own buffer, not the screen, so a stroke can be checked apart from how the
    // UI shows it. The point must lie on the sheet, since nothing clamps the computed x and y.
    const engine::Image picture = engine::Graphics::ReadPixels(*sheet->GetCurrentBuffer());
    const engine::ui::UiRect r = engine::ui::RectTransform::Resolve(sheet->gameObject())
                                     .ToCanvas(engine::ui::RectTransform::Resolve(sheet->gameObject()).rect);
    const float scale = engine::ui::Canvas::RootOf(sheet->gameObject())->scaleFactor();
    // Window pixels are divided by the canvas scale to get canvas units, with y turned to count
    // from the bottom. At a scale of 0.5, window x 400 is canvas x 800; with the sheet's left edge
    // at 300 that is picture column 500.
    const glm::vec2 canvas{static_cast<float>(sdl.x) / scale,
                           static_cast<float>(engine::Screen::height - 1 - sdl.y) / scale};
    const int x = static_cast<int>(canvas.x - r.x);
    const int y = picture.Height() - 1 - static_cast<int>(canvas.y - r.y);  // image rows go top down
    const auto* px = &picture.Pixels()[(static_cast<std::size_t>(y) * picture.Width() + x) * 4];
    return {px[0], px[1], px[2]};
}

TEST_F(PanelsWindowTest, SettingsDriveTheWindowThenHandbookPagesTurnAndTheScratchBoardShowsAStroke) {
    engine::LogCapture log;
    // A player who chose an 800 x 450 window before.
    GameSaveSettings stored;
    stored.windowed = true;
    stored.resolutionWidth = 800;
    stored.resolutionHeight = 450;
    stored.Language = "en";
    // The file must be written before the title scene loads. The engine was started at 640 x 360,
    // so a window of 800 x 450 shows that the stored settings were applied.
    ASSERT_TRUE(MultiPlatformTool::Save(SystemTool::SettingsPath().string(), stored));

    engine::SceneManager::LoadNow(PlatformManager::GetTitleSceneName());
    Frames(5);
    engine::Window* window = eng->window();
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(window->size(), glm::ivec2(800, 450)) << "the stored window size";

    Click(ButtonIn("Title Main Menu", "Settings"));
    ASSERT_TRUE(SettingsPanel::IsVisible());
    SettingsPanel* panel = SettingsPanel::_inst;
    Click(panel->fullscreenToggle->gameObject());
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_TRUE(panel->fullscreenToggle->isOn());
    EXPECT_FALSE(panel->windowedToggle->isOn());
    // Leaving full screen must bring back the chosen size, not keep the full-screen one.
    Click(panel->windowedToggle->gameObject());
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(window->size(), glm::ivec2(800, 450)) << "back to the chosen window size";

    Click(panel->framerateDropdown->gameObject());
    ASSERT_TRUE(panel->framerateDropdown->IsExpanded());
    // The list's entries are looked up only once the dropdown is known to be expanded.
    Click(panel->framerateDropdown->list()->transform()->FindDeep("Item 2")->gameObject());
    EXPECT_EQ(engine::Display::targetFrameRate, 30);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0) << "a chosen frame rate turns vsync off";
    EXPECT_DOUBLE_EQ(engine::FramePacer::CurrentInterval(), 1.0 / 30.0);

    Click(panel->closeButton->gameObject());
    EXPECT_FALSE(SettingsPanel::IsVisible());
    // Read back from disk, so this checks what was written and not what the panel holds in memory.
    // The frame rate is stored as the entry's index, 2, and not as the rate of 30.
    auto saved =
        MultiPlatformTool::Load<GameSaveSettings>(SystemTool::SettingsPath().string(), GameSaveSettings{});
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->windowed);
    EXPECT_EQ(saved->framerate, 2);

    // The editor, first visit: the handbook opens on the editor's pages.
    Click(ButtonIn("Title Main Menu", "Editor"));
    Click(ButtonIn("Editor Recommand Panel", "Confirm"));
    // Waits at most 600 frames, ten seconds of game time at 1/60 each. The instance is tested
    // first because it may not exist yet.
    for (int i = 0; i < 600 && !(Handbook::_inst && Handbook::IsVisible() && Handbook::_inst->InPageMode());
         ++i)
        Frames(1);
    ASSERT_TRUE(Handbook::_inst && Handbook::IsVisible());
    Handbook* book = Handbook::_inst;
    ASSERT_TRUE(book->InPageMode());
    EXPECT_EQ(book->CurrentIndex()->name(), "editor_build");
    Click(book->nextButton.Get());
    EXPECT_EQ(book->CurrentIndex()->name(), "editor_test");
    EXPECT_TRUE(Find(book->pageContent.Get(), "Page editor_test")->activeSelf());
    EXPECT_FALSE(Find(book->pageContent.Get(), "Page editor_build")->activeSelf());
    // The fraction's y counts from the bottom, so this point is in the middle of the book's width,
    // just above its lower edge.
    const std::array<int, 3> paper = ScreenPixel(At(book->view.Get(), {0.5f, 0.04f}));
    EXPECT_NEAR(paper[0], 242, 3) << "the book's paper is drawn";
    EXPECT_NEAR(paper[2], 214, 3);
    Click(book->nextButton.Get());
    Click(book->closeButton.Get());
    EXPECT_FALSE(Handbook::IsVisible());

    // The info bar's notes button opens the scratch board; a drag draws on its first sheet.
    engine::GameObject* notes = engine::GameObject::Find("Scratch Board Button");
    Click(notes);
    ASSERT_TRUE(ScratchBoard::IsVisible());
    SimpleDrawingTool* sheet = ScratchBoard::_inst->ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    const glm::ivec2 from = At(sheet->gameObject(), {0.3f, 0.5f});
    const glm::ivec2 to = At(sheet->gameObject(), {0.7f, 0.5f});
    // The pointer gets a frame at the start point before the press, and the press a frame before
    // the drag.
    SdlEvents::MouseMove(from.x, from.y);
    Frames(1);
    SdlEvents::MouseButton(from.x, from.y, true);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        // Multiplying before dividing keeps rounding from adding up: from 200 to 600 the steps are
        // 250, 300 and so on, ending exactly on 600.
        SdlEvents::MouseMove(from.x + (to.x - from.x) * i / 8, from.y);
        Frames(1);
    }
    SdlEvents::MouseButton(to.x, to.y, false);
    Frames(2);
    // One press and release makes one command, however many moves lie between them.
    ASSERT_EQ(sheet->DrawCommands().size(), 1u);
    const glm::ivec2 mid{(from.x + to.x) / 2, from.y};
    // Forty window pixels above the line, as SDL's y grows downwards.
    const glm::ivec2 away{mid.x, mid.y - 40};
    EXPECT_LT(PicturePixel(sheet, mid)[0], 60) << "the pen's dark line in the picture";
    EXPECT_GT(PicturePixel(sheet, away)[0], 240) << "paper beside it";
    EXPECT_LT(ScreenPixel(mid)[0], 160) << "and on the screen";
    EXPECT_GT(ScreenPixel(away)[0], 240);

    // A second stroke in red, then undo: the first stroke stays, the red one goes.
    ScratchBoard::_inst->ToggleColor(1);
    // A quarter of the way up, clear of the first stroke at half height, so each can be checked
    // alone.
    const glm::ivec2 low = At(sheet->gameObject(), {0.5f, 0.25f});
    SdlEvents::MouseMove(low.x - 60, low.y);
    Frames(1);
    SdlEvents::MouseButton(low.x - 60, low.y, true);
    Frames(1);
    // The pointer jumps 120 pixels in a single event, so the point checked halfway is red only if
    // the tool joins the two ends.
    SdlEvents::MouseMove(low.x + 60, low.y);
    Frames(1);
    SdlEvents::MouseButton(low.x + 60, low.y, false);
    Frames(1);
    ASSERT_EQ(sheet->DrawCommands().size(), 2u);
    const auto red = PicturePixel(sheet, low);
    // Paper is bright in red as well, so the low green value is what tells the stroke from blank
    // paper. The check after the undo therefore looks at green.
    EXPECT_GT(red[0], 180);
    EXPECT_LT(red[1], 80);
    // No frame is run before the next reading, so the undo has to redraw the picture at once.
    sheet->Undo();
    EXPECT_GT(PicturePixel(sheet, low)[1], 240) << "the red stroke is gone";
    EXPECT_LT(PicturePixel(sheet, mid)[0], 60) << "the first stroke is drawn again";
    EXPECT_EQ(sheet->Config.Color, ScratchBoard::_inst->drawColors[1]) << "the current pen stays";
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace TamselPuzzle
