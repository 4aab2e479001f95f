// Turned UI elements draw turned about their pivot, children with them: the vertices the canvas puts in
// ImGui's draw list, read back without a window.
#include <gtest/gtest.h>

#include <imgui.h>

#include "../../EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Box {
    float x0, y0, x1, y1;
};

class CanvasTurnTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::width = 1080;
        engine::Screen::height = 1080;  // one point per canvas unit
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {1080.f, 1080.f};
        io.DeltaTime = 1.f / 60.f;
        io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        ImGui::DestroyContext();
        EngineTest::TearDown();
    }
    engine::ui::RectTransform* Rect(const char* name, engine::GameObject* parent, glm::vec2 pos,
                                    glm::vec2 size) {
        auto* rt = engine::ui::RectTransform::Create(name, parent);
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        rt->gameObject()->AddComponent<engine::ui::Image>();
        return rt;
    }
    // The bounds of the vertices each element drew, in draw order (four per plain image).
    static std::vector<Box> Drawn() {
        ImGui::NewFrame();
        engine::ui::Canvas::DrawAll();
        const ImDrawList* list = ImGui::GetBackgroundDrawList();
        std::vector<Box> out;
        for (int i = 0; i + 3 < list->VtxBuffer.Size; i += 4) {
            Box b{1e9f, 1e9f, -1e9f, -1e9f};
            for (int k = 0; k < 4; ++k) {
                const ImVec2 p = list->VtxBuffer[i + k].pos;
                b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
            }
            out.push_back(b);
        }
        ImGui::EndFrame();
        return out;
    }
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(CanvasTurnTest, QuarterTurnSwapsTheSidesAndTurnsTheChildAboutTheParentsPivot) {
    auto* hand = Rect("Hand", canvas->gameObject(), {540.f, 540.f}, {200.f, 40.f});
    auto* tip = Rect("Tip", hand->gameObject(), {0.f, 0.f}, {20.f, 20.f});
    tip->anchorMin = tip->anchorMax = {1.f, 0.5f};  // at the hand's right end

    std::vector<Box> flat = Drawn();
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_NEAR(flat[0].x1 - flat[0].x0, 200.f, 0.5f);
    EXPECT_NEAR(flat[1].x0, 630.f, 0.5f);  // the tip's centre at x 640

    hand->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});  // counter-clockwise: the right end goes up
    std::vector<Box> turned = Drawn();
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_NEAR(turned[0].x1 - turned[0].x0, 40.f, 0.5f);
    EXPECT_NEAR(turned[0].y1 - turned[0].y0, 200.f, 0.5f);
    // Up on the canvas is up on the screen: the tip's centre 100 points above the pivot (y runs down).
    EXPECT_NEAR((turned[1].x0 + turned[1].x1) * 0.5f, 540.f, 0.5f);
    EXPECT_NEAR((turned[1].y0 + turned[1].y1) * 0.5f, 540.f - 100.f, 0.5f);
}

}  // namespace
