// Layouts of the touch context's sub-panels.
#include "ui/TouchContextPanels.h"

#include <array>
#include <initializer_list>
#include <string>

#include "editor/ContextPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "input/TouchUX.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/TouchPanels.h"
#include "ui/TrackContext.h"
#include "ui/UIColorGroup.h"

namespace TamselPuzzle {

namespace {

using engine::GameObject;

// Builds the touch context view and hands its widgets to the scene's ContextPopup, whose presets
// and commands then act on them. SubPanel is a helper for the build alone: it makes a frame and
// fills its rows, and the frame stays in the scene after the helper is gone. The nine sub-panels
// share one place above the common bar and start hidden. ContextPopup::_inst must be set before
// Build runs, since the widgets are handed over only there.
constexpr float kRowH = 88.f;
// The size of a swatch's back; the button inside is 12 smaller, 60 x 60, which leaves a border of
// 6 on each side to show the choice.
constexpr glm::vec2 kSwatch{72.f, 72.f};

struct Command {
    const char* term;
    const char* event;
};

// A sub-panel: rows of big buttons stacked from the top, the widest row setting the width.
struct SubPanel {
    GameObject* frame;
    int rows;

    // The bar takes 16 to 104 from the bottom, so a frame at 112 clears it by 8. Three rows with a
    // widest row of 4 make it 264 high and 8 + 4 * (176 + 8) = 744 wide.
    SubPanel(GameObject* view, const char* name, int rowCount, int widestRow) : rows(rowCount) {
        frame = TouchPanels::Frame(view, name, {0.5f, 0.f}, {0.f, 112.f},
                                   {TouchPanels::RowWidth(widestRow), kRowH * static_cast<float>(rowCount)});
    }
    // Rows hang from the frame's top: row 0 at 0, row 2 at -176. Each call makes a new element, so
    // asking twice for the same row would stack two on one spot. The width is four buttons for any
    // frame, as the content is placed from the left.
    GameObject* Row(int row) const {
        return PanelLayout::Element(frame, "Row " + std::to_string(row), {0.f, 1.f},
                                    {0.f, -kRowH * static_cast<float>(row)},
                                    {TouchPanels::RowWidth(4), kRowH})
            ->gameObject();
    }
    // The buttons run from left to right in the order of the commands, and the result keeps that
    // order.
    std::vector<GameObject*> Buttons(int row, std::initializer_list<Command> commands) const {
        GameObject* r = Row(row);
        std::vector<GameObject*> made;
        int i = 0;
        for (const Command& c : commands)
            made.push_back(TouchPanels::Button(r, c.term, c.event, i++)->gameObject());
        return made;
    }
    // Square buttons "Num 1".."Num n" (or `prefix`0..), each on a back that lights when it is chosen.
    std::vector<engine::ui::Image*> Swatches(int row, int count, const std::string& prefix, int first,
                                             std::vector<engine::ui::Button*>* buttons, bool digits) const {
        GameObject* r = Row(row);
        std::vector<engine::ui::Image*> backs;
        // Swatches step by 80 from x = 8, so five of them end at 8 + 4 * 80 + 72 = 400.
        for (int i = 0; i < count; ++i) {
            // The number in the event starts at first: "Num " with 1 and five swatches gives "Num
            // 1" to "Num 5", "Train" with 0 and four gives "Train0" to "Train3".
            const std::string event = prefix + std::to_string(first + i);
            GameObject* back =
                PanelLayout::Element(r, "Back " + event, {0.f, 0.5f},
                                     {8.f + static_cast<float>(i) * (kSwatch.x + 8.f), 0.f}, kSwatch)
                    ->gameObject();
            auto* image = back->AddComponent<engine::ui::Image>();
            // The back is only a highlight; presses belong to the button inside it.
            image->raycastTarget = false;
            backs.push_back(image);
            engine::ui::Button* b =
                PanelLayout::MakeButton(back, event, digits ? std::to_string(first + i) : "", event,
                                        {0.5f, 0.5f}, {0.f, 0.f}, kSwatch - 12.f);
            // A caller that needs only the backs passes null, as the train panel does.
            if (buttons) buttons->push_back(b);
        }
        return backs;
    }
    template <typename Group>
    Group* Colors(int row, int count) const {
        // The group sits on the frame and receives backs and buttons in the same order, so one
        // index means the same colour in both lists. Swatches fills `buttons` during the first
        // loop, so the second must come after it. Group needs the members colorBacks and
        // buttonList.
        auto* group = frame->AddComponent<Group>();
        std::vector<engine::ui::Button*> buttons;
        for (engine::ui::Image* back : Swatches(row, count, "Num ", 1, &buttons, false))
            group->colorBacks.emplace_back(back);
        for (engine::ui::Button* b : buttons) group->buttonList.emplace_back(b);
        return group;
    }
};

// Shared by the panels of objects whose block can be reached from them, so that they all send the
// same event.
constexpr Command kToBlock{"touch/layer_attach", "Touch Context Attach"};

}  // namespace

GameObject* TouchContextPanels::Build(GameObject* canvas) {
    GameObject* view = PanelLayout::Cover(canvas, TouchUX::TouchContextView)->gameObject();
    // May be null: the view is still built and bound, and only the handover at the end is left
    // out.
    ContextPopup* popup = ContextPopup::_inst;

    // Every kind: remove the object, or leave.
    GameObject* bar = TouchPanels::Frame(view, "Touch Context Bar", {0.5f, 0.f}, {0.f, 16.f},
                                         {TouchPanels::RowWidth(2), kRowH});
    TouchPanels::Button(bar, "Context/remove", "Context Remove", 0);
    TouchPanels::Button(bar, "Context/close", "Close Context", 1);

    const SubPanel track(view, TrackPanel, 3, 2);
    auto* trackContext = track.frame->AddComponent<TrackContext>();
    // The pop-up's track context gets these buttons as its rotateUi and the next row's as its
    // changeTypeUi, so the commands must stay in their rows.
    for (GameObject* b : track.Buttons(0, {{"Context/rotate_cw", "Rotate Clockwise"},
                                           {"Context/rotate_ccw", "Rotate Counter Clockwise"}}))
        trackContext->rotateUi.emplace_back(b);
    for (GameObject* b : track.Buttons(
             1, {{"Context/straight", "Context Route Straight"}, {"Context/corner", "Context Route Conner"}}))
        trackContext->changeTypeUi.emplace_back(b);
    track.Buttons(2, {{"touch/layer_track", "Touch Context Track"}});

    const SubPanel rotator(view, RotatorPanel, 3, 4);
    auto* turnColors = rotator.Colors<UIColorGroup>(0, 5);
    rotator.Buttons(
        1, {{"Context/rotate_cw", "Rotate Clockwise"}, {"Context/rotate_ccw", "Rotate Counter Clockwise"}});
    rotator.Buttons(2, {kToBlock});

    // Portals and gates share one panel; open and shut do nothing on a portal.
    const SubPanel gate(view, GatePanel, 3, 4);
    auto* gateColors = gate.Colors<UIColorGroup>(0, 5);
    gate.Buttons(1, {{"Context/open", "Set Open"}, {"Context/shut", "Set Close"}, {"Context/flip", "Flip"}});
    gate.Buttons(2, {kToBlock});

    const SubPanel trigger(view, TriggerPanel, 3, 4);
    auto* triggerColors = trigger.Colors<UIColorGroup>(0, 5);
    GameObject* angles = trigger.Row(1);
    // One group for the row, so that the three angles exclude each other.
    auto* steps = angles->AddComponent<engine::ui::ToggleGroup>();
    const std::array<const char*, 3> angleTerms = {"Context/angle_60", "Context/angle_120",
                                                   "Context/angle_180"};
    // Matched by index with angleTerms: entry 1 pairs the 120 label with OnTurnAngle120. Both
    // arrays must change together.
    const std::array<void (*)(), 3> angleHandlers = {
        &ContextPopup::OnTurnAngle60, &ContextPopup::OnTurnAngle120, &ContextPopup::OnTurnAngle180};
    std::vector<engine::ui::Toggle*> angleToggles;
    for (std::size_t i = 0; i < 3; ++i) {
        auto* toggle = PanelLayout::MakeToggle(
            angles, "Angle " + std::to_string(i + 1), angleTerms[i], {0.f, 0.5f},
            {8.f + static_cast<float>(i) * (TouchPanels::kButton.x + 8.f), 0.f}, TouchPanels::kButton);
        toggle->SetGroup(steps);
        // The event also comes when a toggle goes off. Going from 60 to 120 switches one off and
        // another on, and only the second may set an angle. The handler is captured by value
        // because the array ends with Build.
        toggle->onValueChanged.AddListener([handler = angleHandlers[i]](bool on) {
            if (on) handler();
        });
        angleToggles.push_back(toggle);
    }
    trigger.Buttons(2, {{"Context/flip", "Flip"}, kToBlock});

    const SubPanel train(view, TrainPanel, 2, 4);
    std::vector<engine::ui::Image*> cabinBacks = train.Swatches(0, 4, "Train", 0, nullptr, true);
    // No colour group looks after these backs, so they get the selected colour here.
    for (engine::ui::Image* back : cabinBacks) back->color = UIColorGroup::SelectedColor;
    train.Buttons(1, {{"Context/flip", "Flip"}, kToBlock});

    const SubPanel paint(view, PaintPanel, 2, 4);
    auto* paintColors = paint.Colors<PaintColorButtonGroup>(0, 4);
    paint.Buttons(1, {{"Context/flip", "Flip"}, kToBlock});

    const SubPanel factory(view, FactoryPanel, 1, 2);
    factory.Buttons(0, {{"Context/flip", "Flip"}, kToBlock});

    // A village or creature stands on a block without track, which the block button never reaches.
    const SubPanel solo(view, SoloPanel, 1, 2);
    solo.Buttons(
        0, {{"Context/rotate_cw", "Rotate Clockwise"}, {"Context/rotate_ccw", "Rotate Counter Clockwise"}});

    // A bare block: raise or lower it, or go up to what stands on it.
    const SubPanel block(view, BlockPanel, 2, 2);
    block.Buttons(0, {{"touch/raise", "Context Raise Block"}, {"touch/lower", "Context Lower Block"}});
    block.Buttons(1, {{"touch/layer_block", "Touch Context Block"}});

    // A new sub-panel has to be added to this list as well as to the handover below, or it would
    // start out visible over the others.
    for (const SubPanel* p : {&track, &rotator, &gate, &trigger, &train, &paint, &factory, &solo, &block})
        p->frame->SetActive(false);
    // Bound before the check for the pop-up, so the view can be found by name either way.
    PanelView::BindIn(ContextPopup::kCategory, TouchUX::TouchContextView, view);
    if (!popup) return view;

    // The pop-up presets and commands work on these widgets in the touch UI.
    popup->isTouchUI = true;
    popup->touchContextTrack = track.frame;
    popup->touchContextRotator = rotator.frame;
    popup->touchContextGate = gate.frame;
    popup->touchContextTrigger = trigger.frame;
    popup->touchContextTrain = train.frame;
    popup->touchContextPaint = paint.frame;
    popup->touchContextFactory = factory.frame;
    popup->touchContextSolo = solo.frame;
    popup->touchContextBlock = block.frame;
    popup->trackContext = trackContext;
    popup->turnBlockColorGroup = turnColors;
    // The portal and gate presets work on the same group, as their objects share the panel.
    popup->portalColorGroup = gateColors;
    popup->gateColorGroup = gateColors;
    popup->triggerColorGroup = triggerColors;
    popup->paintColorGroup = paintColors;
    // The lists are emptied first, so the pop-up keeps just this view's widgets, in the order 60,
    // 120, 180.
    popup->triggerStepToggles.clear();
    for (engine::ui::Toggle* t : angleToggles) popup->triggerStepToggles.emplace_back(t);
    popup->trainLinkNumberBacks.clear();
    for (engine::ui::Image* back : cabinBacks) popup->trainLinkNumberBacks.emplace_back(back);
    // Comes after the cabin backs are handed over, so the starting link is set with the new ones
    // in place.
    popup->SetTrainLink(0);
    return view;
}

}  // namespace TamselPuzzle
