// The shared widgets on a bare canvas: the scrolling label, the tab key's focus order and the tooltip.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/MouseUX.h"
#include "ui/ButtonHint.h"
#include "ui/KeyTabNavigation.h"
#include "ui/MarqueeText.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {
namespace {

// Builds small widget trees by hand on one canvas and steps frames to watch a label scroll, the
// Tab key move the focus, and a hint place itself by the pointer. Time is counted in frames, 60 to
// the second, and input is queued first and takes effect in the next frame. The hint test also
// sets a static pointer flag, which it puts back at its end.
class SharedWidgetsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>()->gameObject();
    }
    // A 200-wide frame with a label of the text in it.
    MarqueeText* Label(const std::string& text, bool pingPong = false) {
        auto* frame = PanelLayout::Element(canvas, "Frame", {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 40.f});
        auto* label =
            PanelLayout::Label(frame->gameObject(), "Label", text, {0.f, 0.5f}, {0.f, 0.f}, {200.f, 40.f});
        label->fontSize = 20.f;  // headless: 10 units a character
        auto* marquee = label->gameObject()->AddComponent<MarqueeText>();
        // Set before the next frame runs, so the marquee's first update already sees the mode.
        marquee->pingPong = pingPong;
        return marquee;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(SharedWidgetsTest, MarqueeRestsScrollsToTheMarginRestsAndJumpsBack) {
    MarqueeText* fits = Label(std::string(20, 'a'));  // 200 units: fits
    Frames(60 * 6);
    EXPECT_FLOAT_EQ(fits->CurrentScroll(), 0.f);

    MarqueeText* wide = Label(std::string(30, 'a'));  // 300 units: 100 wider than the frame
    auto* rt = wide->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Stops five frames short of the 2 seconds; the ten frames that follow cross the limit, which
    // pins the start of the scroll closely.
    Frames(60 * 2 - 5);
    EXPECT_FLOAT_EQ(wide->CurrentScroll(), 0.f) << "rests 2 seconds";
    Frames(10);
    EXPECT_LT(wide->CurrentScroll(), 0.f);
    // The 100 units of overflow plus a margin of 32.
    EXPECT_FLOAT_EQ(wide->ScrollDistance(), 132.f);
    // 132 units at 50 a second take 2.64 seconds, 158 whole frames. The frames already scrolled
    // above cover the fraction that integer division drops.
    Frames(60 * 132 / 50);
    EXPECT_LE(wide->CurrentScroll(), -132.f + 1.f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, wide->CurrentScroll());
    Frames(60 * 1 + 10);
    EXPECT_FLOAT_EQ(wide->CurrentScroll(), 0.f) << "back at the start after its rest";
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 0.f);

    MarqueeText* bouncing = Label(std::string(30, 'a'), true);
    // First rest, the way out, then enough time for the far rest and part of the way back, so the
    // offset must lie strictly between the two ends.
    Frames(60 * 2 + 60 * 132 / 50 + 60 * 2 + 30);
    EXPECT_GT(bouncing->CurrentScroll(), -132.f) << "turned at the far end and scrolls back";
    EXPECT_LT(bouncing->CurrentScroll(), 0.f);
}

TEST_F(SharedWidgetsTest, TabKeyMovesTheFocusThroughTheFieldsAndWraps) {
    engine::GameObject::Create("Event System")->AddComponent<engine::EventSystem>();
    auto* nav = canvas->AddComponent<KeyTabNavigation>();
    std::vector<engine::ui::InputField*> fields;
    for (int i = 0; i < 3; ++i) {
        auto* f = PanelLayout::Element(canvas, "Field " + std::to_string(i), {0.5f, 0.5f}, {0.f, -50.f * i},
                                       {300.f, 40.f})
                      ->gameObject()
                      ->AddComponent<engine::ui::InputField>();
        fields.push_back(f);
        nav->fields.emplace_back(f);
    }
    Frames(1);
    // One digit per field, so a comparison also catches two fields focused at once, or none.
    auto focused = [&] {
        std::string s;
        for (auto* f : fields) s += f->isFocused() ? '1' : '0';
        return s;
    };
    // Counting starts from the first field: one Tab gives the second, the next the third, and the
    // last wraps round to the first.
    for (const char* want : {"010", "001", "100"}) {
        engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Tab, true));
        Frames(1);
        // Released in a frame of its own, so that the next round's Tab is a new press.
        engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Tab, false));
        Frames(1);
        EXPECT_EQ(focused(), want);
    }
}

TEST_F(SharedWidgetsTest, HintFollowsThePointerBelowItAndHangsLeftOnTheRightOfTheScreen) {
    auto* button =
        PanelLayout::MakeButton(canvas, "Button", "B", "", {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 60.f});
    auto* hintRect =
        PanelLayout::Element(button->gameObject(), "Hint", {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 40.f});
    auto* hint = hintRect->gameObject()->AddComponent<ButtonHint>();
    Frames(1);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    MouseUX::IsOnUI = true;
    struct Case {
        float x;  // of the screen's width
        // The hint's own point that is placed at the pointer: x 0 is its left edge, x 1 its right
        // edge, so at 0.9 of the width the hint extends to the left.
        glm::vec2 pivot;
    };
    for (const Case c : {Case{0.3f, {0.f, 0.f}}, Case{0.9f, {1.f, 0.f}}}) {
        const glm::vec2 p{c.x * static_cast<float>(engine::Screen::width), 400.f};
        engine::Input::Queue(engine::InputEvent::MouseMove(p));
        // The pointer's new position must have been taken in before Show is called.
        Frames(1);
        hint->Show();
        Frames(1);
        EXPECT_EQ(hintRect->pivot, c.pivot) << c.x;
        const engine::ui::UiRect r = hintRect->canvasRect();
        // Finds the pivot on the canvas from the rectangle's corner and size; for pivot {1, 0}
        // that is the corner moved right by the full width.
        const glm::vec2 pivotAt = glm::vec2(r.x, r.y) + c.pivot * glm::vec2(r.width, r.height);
        // The pointer is in screen pixels and the rectangle in canvas units, so the pointer is
        // divided by the canvas scale before comparing.
        const float scale = engine::ui::Canvas::RootOf(canvas)->scaleFactor();
        EXPECT_NEAR(pivotAt.x, p.x / scale, 0.01f);
        EXPECT_NEAR(pivotAt.y, p.y / scale - ButtonHint::kBelowPointer, 0.01f);
    }
    // Another hint taking over hides this one.
    auto* other = PanelLayout::Element(button->gameObject(), "Other", {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 40.f})
                      ->gameObject()
                      ->AddComponent<ButtonHint>();
    Frames(1);
    other->Show();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_EQ(ButtonHint::_activeButtonHint, other);
    MouseUX::IsOnUI = false;
}

}  // namespace
}  // namespace TamselPuzzle
