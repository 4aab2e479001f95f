// Layouts of the touch UI's views.
#include "ui/TouchPanels.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "input/TouchCameraPanel.h"
#include "input/TouchPointCursor.h"
#include "input/TouchUX.h"
#include "levels/DZView.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/TouchContextPanels.h"
#include "ui/TouchCurrentToolPanel.h"
#include "world/objects/Def.h"

namespace TamselPuzzle {

using engine::GameObject;

GameObject* TouchPanels::Frame(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                               glm::vec2 size) {
    GameObject* go = PanelLayout::Element(parent, name, anchor, at, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.12f, 0.12f, 0.14f, 0.9f};
    return go;
}

engine::ui::Button* TouchPanels::Button(GameObject* frame, const char* term, const std::string& eventName,
                                        int index) {
    return PanelLayout::TermButton(frame, eventName.empty() ? term : eventName, term, eventName, {0.f, 0.5f},
                                   {8.f + index * (kButton.x + 8.f), 0.f}, kButton);
}

float TouchPanels::RowWidth(int buttons) {
    return 8.f + buttons * (kButton.x + 8.f);
}

void TouchPanels::Build(GameObject* canvas, TouchUX& ux) {
    // The mark bar: marking and unmarking the solution, each lit while its mode is on.
    GameObject* bar = Frame(canvas, "Touch Bottom Bar", {0.5f, 0.f}, {0.f, 16.f}, {RowWidth(2), 88.f});
    for (int i = 0; i < 2; ++i) {
        auto* b = Button(bar, i == 0 ? "touch/mark" : "touch/unmark",
                         i == 0 ? "Solution Mark" : "Solution Unmark", i);
        auto* light =
            PanelLayout::Element(b->gameObject(), "Lit", {0.5f, 0.f}, {0.f, 2.f}, {kButton.x - 16.f, 6.f});
        auto* image = light->gameObject()->AddComponent<engine::ui::Image>();
        image->color = {1.f, 0.85f, 0.2f, 1.f};
        image->raycastTarget = false;
        (i == 0 ? ux.highlightMark : ux.highlightUnMark) = light->gameObject();
    }
    PanelView::Bind(DZView::Touch_Mark_Bar, bar);

    // Placing: the tool's icon (one per tool, named as the tool) and the way out.
    GameObject* current =
        Frame(canvas, TouchCurrentToolPanel::kViewName, {0.f, 0.f}, {16.f, 16.f}, {RowWidth(1) + 96.f, 96.f});
    GameObject* icons =
        PanelLayout::Element(current, "Icons", {0.f, 0.5f}, {8.f, 0.f}, {80.f, 80.f})->gameObject();
    for (int t = 1; t <= static_cast<int>(ToolType::Village23); ++t) {
        std::string name;
        try {
            name = Def::ToolType2Name(static_cast<ToolType>(t));
        } catch (const std::exception&) {
            continue;  // a tool without a name has no icon
        }
        GameObject* icon = PanelLayout::Cover(icons, name)->gameObject();
        auto* image = icon->AddComponent<engine::ui::Image>();
        // Each tool its own shade, so the player sees the tool change.
        image->color = {0.3f + 0.03f * static_cast<float>(t % 20), 0.6f,
                        0.9f - 0.03f * static_cast<float>(t % 20), 1.f};
        icon->SetActive(false);
    }
    current->AddComponent<TouchCurrentToolPanel>();
    auto* exitPlacing =
        PanelLayout::TermButton(current, "Exit Placing", "touch/exit", "", {0.f, 0.5f}, {96.f, 0.f}, kButton);
    exitPlacing->onClick.AddListener([] { TouchCurrentToolPanel::OnClickExitButton(); });
    PanelView::Bind(TouchCurrentToolPanel::kViewName, current);

    // Track drawing and marking: a caption and the way out.
    TouchUX* self = &ux;
    GameObject* track =
        Frame(canvas, DZView::Touch_TrackMode_Panel.data(), {0.f, 0.f}, {16.f, 16.f}, {RowWidth(2), 88.f});
    PanelLayout::TermLabel(track, "Caption", "touch/track_mode", {0.f, 0.5f}, {8.f, 0.f}, kButton);
    Button(track, "touch/exit", "", 1)->onClick.AddListener([self] { self->OnUIExitTrackModeButton(); });
    PanelView::Bind(DZView::Touch_TrackMode_Panel, track);
    GameObject* mark =
        Frame(canvas, DZView::Touch_MarkMode_Panel.data(), {0.f, 0.f}, {16.f, 16.f}, {RowWidth(2), 88.f});
    PanelLayout::TermLabel(mark, "Caption", "touch/mark_mode", {0.f, 0.5f}, {8.f, 0.f}, kButton);
    Button(mark, "touch/exit", "", 1)->onClick.AddListener([self] { self->OnUIExitMarkModeButton(); });
    PanelView::Bind(DZView::Touch_MarkMode_Panel, mark);

    TouchContextPanels::Build(canvas);

    // The camera panel and the button that opens and closes it.
    TouchCameraPanel::Build(canvas);

    // Over everything: the marker under the finger.
    TouchPointCursor::Build(canvas);
}

}  // namespace TamselPuzzle
