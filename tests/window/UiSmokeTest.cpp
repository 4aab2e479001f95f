// The UI tree drawn through ImGui on the real window: a full-screen image read back after the UI is drawn,
// at three canvas-group alphas. Skipped when there is no display.
#include <gtest/gtest.h>

#include <imgui.h>
#include <array>
#include <cstdlib>

#include "SmallWindow.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
struct Probe {
    engine::Renderer* renderer = nullptr;
    std::array<int, 4> pixel{};  // red, green, blue of the screen's centre, and the frame it was read in
};

// Runs inside ImGui's rendering, after everything drawn before it: the canvases are on the screen.
void ReadCentre(const ImDrawList*, const ImDrawCmd* cmd) {
    auto* probe = static_cast<Probe*>(cmd->UserCallbackData);
    const engine::Image px =
        probe->renderer->ReadPixels(engine::Screen::width / 2, engine::Screen::height / 2, 1, 1);
    probe->pixel = {px.Pixels()[0], px.Pixels()[1], px.Pixels()[2], engine::Time::frameCount};
}
}  // namespace

TEST(UiSmoke, FullScreenImageDrawsThroughImGuiWithGroupAlpha) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    engine::LogCapture log;
    engine::Engine eng(SmallWindow("ui smoke"));
    ASSERT_NE(eng.imgui(), nullptr) << "a display is set but the UI did not start";

    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    auto* group = canvas->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* red = engine::ui::RectTransform::Create("Red", canvas->gameObject());
    red->StretchToParent();
    red->gameObject()->AddComponent<engine::ui::Image>()->color = {1.f, 0.f, 0.f, 1.f};
    auto* label = engine::ui::RectTransform::Create("Label", canvas->gameObject());
    label->anchorMin = label->anchorMax = {0.f, 1.f};
    label->pivot = {0.f, 1.f};
    label->gameObject()->AddComponent<engine::ui::Text>()->text = "UI";  // away from the centre

    Probe probe{eng.renderer()};
    eng.AddFrameHook(engine::FramePhase::Render,
                     [&] { ImGui::GetForegroundDrawList()->AddCallback(ReadCentre, &probe); });
    struct Case {
        float alpha;
        int red;
    };
    for (const Case& c : {Case{1.f, 255}, Case{.5f, 128}, Case{0.f, 0}}) {
        group->alpha = c.alpha;
        eng.Run(2, 1.f / 60.f);
        EXPECT_EQ(probe.pixel[3], engine::Time::frameCount) << "read in the last frame";
        EXPECT_NEAR(probe.pixel[0], c.red, 2) << "alpha " << c.alpha;  // over the black of no camera
        EXPECT_EQ(probe.pixel[1], 0);
        EXPECT_EQ(probe.pixel[2], 0);
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}
