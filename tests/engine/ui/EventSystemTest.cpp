// Pointer events from the device: hover enter and exit up the tree, press, click, drag and their order.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/backend/Input.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace {
// Checks the order in which pointer events reach elements, using two nested boxes that each write
// what they hear into one shared log. The test queues device input, runs a frame, and compares the
// log of that frame with an exact list. Enter and exit go to both boxes, while press, click and
// drag reach only the inner one.
std::vector<std::string> g_log;

// Implements every handler the test listens for, so the same class can sit on parent and child.
// The object's name in each entry tells the two apart.
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    void Note(const std::string& what) { g_log.push_back(gameObject()->name() + " " + what); }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick() override { Note("click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(const engine::PointerEventData& e) override {
        // Cut to a whole number so the entry compares as plain text.
        Note("drag " + std::to_string(int(e.delta.x)));
    }
    void OnEndDrag(const engine::PointerEventData&) override { Note("end"); }
};
}  // namespace

TEST_F(UiTest, DevicePointerSendsHoverPressClickAndDragEvents) {
    g_log.clear();
    events->sendPointerEvents = true;
    auto* outer = Box("Outer", {.5f, .5f}, {400, 400});  // x 760..1160
    outer->gameObject()->AddComponent<Recorder>();
    auto* inner = Box("Inner", outer->gameObject(), {.5f, .5f}, {100, 100});  // x 910..1010
    inner->gameObject()->AddComponent<Recorder>();
    // Queued input takes effect only in the frame, so clearing the log after queueing leaves
    // exactly that frame's events in the result.
    auto step = [&](std::initializer_list<engine::InputEvent> in) {
        for (const auto& e : in) engine::Input::Queue(e);
        g_log.clear();
        Frames(1);
        return g_log;
    };
    using E = engine::InputEvent;
    using V = std::vector<std::string>;

    EXPECT_EQ(step({E::MouseMove({960, 540})}), (V{"Outer enter", "Inner enter"}));
    EXPECT_EQ(step({E::MouseMove({800, 540})}), (V{"Inner exit"}));
    EXPECT_EQ(step({E::MouseMove({960, 540})}), (V{"Inner enter"}));
    // Press and release in the same frame are both kept, and still make a click.
    EXPECT_EQ(step({E::MouseButton(0, true), E::MouseButton(0, false)}),
              (V{"Inner down", "Inner up", "Inner click"}));
    EXPECT_EQ(step({E::MouseButton(0, true)}), (V{"Inner down"}));
    EXPECT_EQ(step({E::MouseMove({965, 540})}), V{}) << "under the drag threshold";
    // The delta counts from the last pointer position, not from the press: 1100 - 965 = 135. At x
    // 1100 the pointer is still over Outer, so only Inner exits.
    EXPECT_EQ(step({E::MouseMove({1100, 540})}), (V{"Inner exit", "Inner begin", "Inner drag 135"}));
    // The move is handled before the release, so the last drag of 1200 - 1100 = 100 comes ahead of
    // the up.
    EXPECT_EQ(step({E::MouseMove({1200, 540}), E::MouseButton(0, false)}),
              (V{"Outer exit", "Inner drag 100", "Inner up", "Inner end"}))
        << "the drag stays with the object it began on, and is no click";
    EXPECT_EQ(events->hoveredGameObject(), nullptr);

    // Hovering over an object that goes away: it drops out without an exit.
    step({E::MouseMove({960, 540})});
    engine::GameObject::Destroy(outer->gameObject());
    Frames(1);
    EXPECT_EQ(step({E::MouseMove({100, 100})}), V{});
}
