// The title scene's panels.
#include "ui/TitleMenus.h"

#include "engine/core/GameObject.h"
#include "levels/SceneLocal.h"
#include "ui/FreePlayPanel.h"
#include "ui/MenuDialogs.h"
#include "ui/NetAccountButtonPanel.h"
#include "ui/TitleMainMenu.h"

namespace TamselPuzzle {

// Builds the title's panels under the canvas, then searches the finished tree by name to fill the
// scene's references. The lookups must follow the builds.
void TitleMenus::Build(engine::GameObject* canvas, SceneLocal& local) {
    TitleMainMenu::Build(canvas);
    NetAccountButtonPanel* account = NetAccountButtonPanel::Build(canvas);
    FreePlayPanel::Build(canvas);
    MenuDialogs::Build(canvas, MenuDialogs::SceneKind::Title);
    engine::Transform* root = canvas->transform();
    auto find = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->FindDeep(path);
        return t ? t->gameObject() : nullptr;
    };
    // These strings must match the names the panels give their objects; otherwise find yields null
    // and the reference stays empty.
    local.uiRefMainMenu = find("Title Main Menu");
    local.uiRefFreePlay = find("Free Play Panel");
    local.mainMenuEditorButton = find("Editor");
    local.mainMenuFreePlayButton = find("Free Play");
    // The login button comes from the panel itself, not by name.
    local.uiRefNetLoginButton = account->loginButton ? account->loginButton->gameObject() : nullptr;
}

}  // namespace TamselPuzzle
