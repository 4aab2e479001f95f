// The game scene's menus.
#include "ui/GameMenus.h"

#include "ui/FadeOverlay.h"
#include "ui/FreeModeMainMenu.h"
#include "ui/MainMenuMap.h"
#include "ui/MainMenuPanel.h"
#include "ui/MapInfoMapEditPanel.h"
#include "ui/MenuDialogs.h"
#include "ui/UploadPanel.h"

namespace TamselPuzzle {

void GameMenus::Build(engine::GameObject* canvas, engine::GameObject* muteRoot) {
    MainMenuPanel::Build(muteRoot);
    FreeModeMainMenu::Build(muteRoot);
    MainMenuMap::Build(muteRoot);
    MapInfoMapEditPanel::Build(canvas);
    UploadPanel::Build(muteRoot);
    MenuDialogs::Build(canvas, MenuDialogs::SceneKind::Game);
    // The scene starts covered and fades in over the field's rise.
    FadeOverlay::Build();
}

}  // namespace TamselPuzzle
