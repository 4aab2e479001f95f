// The title's main menu.
#include "ui/TitleMainMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ui/DialogLayout.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Builds the main menu and ties its registration to its lifetime. Build puts the component on a
// full-canvas holder, lays out the view as the holder's child and binds that view under kCategory
// and kViewName; OnDestroy unbinds the same pair. The view is bound last, when its label and
// buttons are in place.
TitleMainMenu* TitleMainMenu::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Title Main Menu Holder")->gameObject();
    auto* menu = holder->AddComponent<TitleMainMenu>();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {0.f, 0.5f}, {120.f, 0.f}, {520.f, 900.f})->gameObject();
    auto* name = PanelLayout::Label(view, "Game Name", DialogLayout::Term("Menu/game_name"), {0.5f, 1.f},
                                    {0.f, -40.f}, {520.f, 110.f});
    name->fontSize = 72.f;
    auto buttons = DialogLayout::ButtonColumn(view,
                                              {{"Story", "Menu/story", "Main Menu Story"},
                                               {"Free Play", "Menu/free_play", "Main Menu Free Play"},
                                               {"Editor", "Menu/editor", "Main Menu Editor"},
                                               {"Settings", "Menu/settings", "Main Menu Setting"},
                                               {"Quit", "Menu/quit", ""}},
                                              {400.f, 80.f}, 22.f, -60.f);
    // back() is the quit button only while "Quit" stays the last entry of the column. The engine
    // instance is looked up at the click, so a missing one makes the click do nothing.
    buttons.back()->onClick.AddListener([] {
        if (engine::Engine* eng = engine::Engine::Inst()) eng->Quit();
    });
    PanelView::BindIn(kCategory, kViewName, view);
    return menu;
}

void TitleMainMenu::OnDestroy() {
    PanelView::UnbindIn(kCategory, kViewName);
}

}  // namespace TamselPuzzle
