// The anti-addiction kit in the real window: a first start of a build with the rules switched on shows
// the privacy consent over the title, drawn; the player ticks the box and agrees with mouse clicks
// pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>

#include <imgui.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ScratchDataDir.h"
#include "SdlEvents.h"
#include "SmallWindow.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "platform/antiaddiction/AddictionPrivacyWindow.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiSaveDB.h"
#include "platform/antiaddiction/AntiSetting.h"

namespace {
using namespace OrvelGame::AntiAddiction;

struct Probe {
    engine::Renderer* renderer = nullptr;
    glm::ivec2 at{0};
    std::array<int, 3> rgb{};
};

void ReadPixel(const ImDrawList*, const ImDrawCmd* cmd) {
    auto* probe = static_cast<Probe*>(cmd->UserCallbackData);
    const engine::Image px = probe->renderer->ReadPixels(probe->at.x, probe->at.y, 1, 1);
    probe->rgb = {px.Pixels()[0], px.Pixels()[1], px.Pixels()[2]};
}

// The centre of a UI element in window pixels, y from the top as SDL counts.
glm::ivec2 WindowPoint(engine::GameObject* go) {
    auto* canvas = engine::ui::Canvas::RootOf(go);
    const engine::ui::UiRect r = go->GetComponent<engine::ui::RectTransform>()->canvasRect();
    const glm::vec2 screen = canvas->CanvasToScreen(r.center());
    return {static_cast<int>(screen.x), engine::Screen::height - static_cast<int>(screen.y)};
}

void Click(engine::Engine& eng, glm::ivec2 p) {
    SdlEvents::MouseMove(p.x, p.y);
    eng.Run(2, 1.f / 60.f);
    SdlEvents::MouseButton(p.x, p.y, true);
    eng.Run(2, 1.f / 60.f);
    SdlEvents::MouseButton(p.x, p.y, false);
    eng.Run(2, 1.f / 60.f);
}
}  // namespace

TEST(ComplianceWindow, PrivacyConsentAtFirstStartIsAcceptedByClicks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    engine::LogCapture log;
    const ScratchDataDir data("tp_compliance_window");
    {
        engine::Engine eng(SmallWindow("compliance"));
        ASSERT_NE(eng.imgui(), nullptr);
        engine::Assets::SetOverride("settings/BuildSettings.json", R"({"enableAntiAddiction": true})");
        // Nothing listens there: the holiday and privacy queries fail at once and fall back.
        auto setting = nlohmann::json::parse(*engine::Assets::LoadText(AntiSetting::kAssetName));
        setting["isHolidayUrl"] = "http://127.0.0.1:1/isHoliday";
        setting["isRealIdUrl"] = "http://127.0.0.1:1/VerifyIdcard";
        setting["privacyUrl"] = "http://127.0.0.1:1/Privacy/Privacy_CN.txt";
        engine::Assets::SetOverride(AntiSetting::kAssetName, setting.dump());
        AntiSetting::Unload();
        TamselPuzzle::PlatformManager::AntiAddiction.reset();
        TamselPuzzle::PlatformManager::AntiAddictionStarted = false;
        TamselPuzzle::SceneBuilders::RegisterAll(false);
        TamselPuzzle::PlatformManager::Init();
        engine::SceneManager::LoadNow(TamselPuzzle::PlatformManager::GetTitleSceneName());
        eng.Run(3, 1.f / 60.f);
        // The title applies the stored display settings to the screen size, not to the real window
        // (the window is not resized here): keep the UI on the window's own pixels.
        engine::Screen::width = eng.window()->size().x;
        engine::Screen::height = eng.window()->size().y;
        eng.Run(87, 1.f / 60.f);

        ASSERT_EQ(AntiGUIControl::CurrentWindowName(), AddictionPrivacyWindow::WINDOW_NAME);
        auto* window = dynamic_cast<AddictionPrivacyWindow*>(AntiGUIControl::CurrentWindow());
        ASSERT_NE(window, nullptr);

        // The panel is drawn: its light paper colour, over the dark layer, near its top-left corner.
        Probe probe{eng.renderer()};
        {
            auto* canvas = engine::ui::Canvas::RootOf(window->child.Get());
            const auto r = window->child->GetComponent<engine::ui::RectTransform>()->canvasRect();
            const glm::vec2 p = canvas->CanvasToScreen(r.min() + glm::vec2(12.f, r.size().y - 12.f));
            probe.at = {static_cast<int>(p.x), static_cast<int>(p.y)};
        }
        const int hook = eng.AddFrameHook(engine::FramePhase::Render, [&] {
            ImGui::GetForegroundDrawList()->AddCallback(ReadPixel, &probe);
        });
        eng.Run(2, 1.f / 60.f);
        eng.RemoveFrameHook(hook);
        EXPECT_GT(probe.rgb[0], 220) << probe.rgb[0] << "," << probe.rgb[1] << "," << probe.rgb[2];
        EXPECT_GT(probe.rgb[2], 200);

        // Agree is dead until the box is ticked.
        Click(eng, WindowPoint(window->agreeBtn->gameObject()));
        EXPECT_TRUE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::WINDOW_NAME));
        Click(eng, WindowPoint(window->agreeToggle->gameObject()));
        EXPECT_TRUE(window->agreeToggle->isOn());
        EXPECT_TRUE(window->agreeBtn->interactable);
        Click(eng, WindowPoint(window->agreeBtn->gameObject()));
        EXPECT_FALSE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::WINDOW_NAME));
        EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
        EXPECT_FALSE(eng.QuitRequested());
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
        engine::Assets::ClearOverrides();
    }
    TamselPuzzle::PlatformManager::AntiAddiction.reset();
}
