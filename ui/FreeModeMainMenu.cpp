// The free play map's in-game menu.
#include "ui/FreeModeMainMenu.h"

#include "engine/core/GameObject.h"
#include "levels/SystemTool.h"
#include "ui/DialogLayout.h"
#include "ui/MapInfoPanel.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Builds the holder, the component on it and the framed dialog inside. The view name is bound to
// the frame, not the holder, so the component's object is separate from the one handed to
// PanelView.
FreeModeMainMenu* FreeModeMainMenu::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Free Mode Main Menu Holder")->gameObject();
    auto* menu = holder->AddComponent<FreeModeMainMenu>();
    engine::GameObject* frame =
        DialogLayout::Frame(holder, kViewName, {1100.f, 760.f}, "Menu/free_menu_title");
    menu->info = MapInfoPanel::Build(frame, {0.f, 0.5f}, {32.f, -20.f}, {520.f, 560.f});
    engine::GameObject* column =
        PanelLayout::Element(frame, "Buttons", {1.f, 0.5f}, {-40.f, -20.f}, {440.f, 560.f})->gameObject();
    DialogLayout::ButtonColumn(column,
                               {{"Resume", "Menu/resume", "main menu close"},
                                {"Restart", "Menu/restart", "Edit Sys Clear"},
                                {"Settings", "Menu/settings", "Option"},
                                {"Handbook", "Menu/handbook", "Help"},
                                {"Exit", "Menu/exit_to_title", "Scene Exit"}},
                               {400.f, 72.f}, 22.f);
    menu->_bound = true;
    // The callback holds a bare pointer to the menu, so the binding must not outlive it; OnDestroy
    // unbinds for that reason.
    PanelView::Bind(kViewName, frame, [menu] { menu->OnShow(); });
    return menu;
}

void FreeModeMainMenu::OnDestroy() {
    // Only the current instance cleans up. An older menu destroyed after a newer one took over
    // Inst must not remove the newer one's binding.
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

// Reads the current map's data afresh on each showing.
void FreeModeMainMenu::OnShow() {
    if (!info || !SystemTool::Inst) return;
    info->SetLocalMapInfo(SystemTool::GetCurrentSceneTitle(), SystemTool::GetCurrentSceneDesc(), "",
                          SystemTool::Inst->CurrentSceneDateTime, SystemTool::Inst->currentSceneScreenshot);
}

}  // namespace TamselPuzzle
