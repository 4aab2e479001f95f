// The control hint's two lines.
#include "ui/ControlHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Builds a dimmed strip near the bottom of the screen with two localised lines laid over each
// other, and shows the one that suits the current tool. The view is bound under kViewName, the
// same name that Show and Hide pass to the view system. OnMouseToolChanged then picks the line
// through _inst.
ControlHint* ControlHint::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Control Hint Holder")->gameObject();
    auto* hint = holder->AddComponent<ControlHint>();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.f}, {0.f, 120.f}, {760.f, 44.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.45f};
    // Keeps the strip from catching pointer events meant for what lies beneath it.
    view->GetComponent<engine::ui::Image>()->raycastTarget = false;
    auto line = [view](const char* name, const char* term) {
        auto* text = PanelLayout::Cover(view, name)->gameObject()->AddComponent<engine::ui::Text>();
        text->fontSize = 24.f;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        text->gameObject()->AddComponent<Localize>()->SetTerm(term);
        return text->gameObject();
    };
    hint->mousePlacingInfo = line("Placing", "Editor/hint_placing");
    hint->mouseClickInfo = line("Click", "Editor/hint_click");
    PanelView::Bind(kViewName, view);
    _inst = hint;
    return hint;
}

void ControlHint::OnDestroy() {
    // A hint that has been replaced leaves the newer instance in place.
    if (_inst == this) _inst = nullptr;
}

void ControlHint::Show(bool instantAction) {
    engine::Views::Show("General", kViewName, instantAction);
}
void ControlHint::Hide(bool instantAction) {
    engine::Views::Hide("General", kViewName, instantAction);
}

void ControlHint::OnMouseToolChanged(ToolType tool) {
    const int t = static_cast<int>(tool);
    if (tool == ToolType::None) {
        Hide(true);
        return;
    }
    // Relies on the order of ToolType: everything from BlockLower to UnMark is a clicking tool,
    // except TrainAdd, which lies in that range but is used by placing. A new tool added between
    // them counts as clicking.
    const bool click = t >= static_cast<int>(ToolType::BlockLower) &&
                       t <= static_cast<int>(ToolType::UnMark) && tool != ToolType::TrainAdd;
    Show(false);
    if (!_inst) return;
    if (_inst->mousePlacingInfo) _inst->mousePlacingInfo->SetActive(!click);
    if (_inst->mouseClickInfo) _inst->mouseClickInfo->SetActive(click);
}

}  // namespace TamselPuzzle
