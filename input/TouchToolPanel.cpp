/*
 * Finds the tool buttons of the touch tool panel through their tooltip areas and gives each a
 * TouchUIHelper, which reports presses to the touch camera's input side. Attach fills toolButtons
 * first, since AddHelpers works from that list alone.
 */
#include "input/TouchToolPanel.h"

#include "input/ScreenUIMargin.h"
#include "input/TouchUIHelper.h"
#include "ui/MainToolPanel.h"
#include "ui/ToolTipArea.h"

namespace TamselPuzzle {

TouchToolPanel* TouchToolPanel::Attach() {
    MainToolPanel* tools = MainToolPanel::_inst;
    if (!tools || !tools->isTouch || !tools->_rect) return nullptr;
    engine::GameObject* view = tools->_rect->gameObject();
    auto* panel = view->AddComponent<TouchToolPanel>();
    // Every tool button carries its tooltip area.
    for (ToolTipArea* area : view->GetComponentsInChildren<ToolTipArea>(true))
        panel->toolButtons.emplace_back(area->gameObject());
    panel->AddHelpers();
    if (!tools->gameObject()->GetComponent<ScreenUIMargin>())
        tools->gameObject()->AddComponent<ScreenUIMargin>();
    return panel;
}

void TouchToolPanel::AddHelpers() {
    // The check for an existing helper makes repeated calls harmless, and a button whose reference
    // no longer resolves is skipped.
    for (const auto& button : toolButtons)
        if (engine::GameObject* go = button.Get(); go && !go->GetComponent<TouchUIHelper>())
            go->AddComponent<TouchUIHelper>();
}

}  // namespace TamselPuzzle
