// The game scene's menus and dialogs: the editor's and the free play map's menus, the map dialog, the map
// info editor with its capture view, the small dialogs and the fade overlay. The menus go under the part of
// the canvas that hiding the UI mutes; the capture view and the dialogs stay out of it.
#pragma once

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class GameMenus {
  public:
    static void Build(engine::GameObject* canvas, engine::GameObject* muteRoot);
};

}  // namespace TamselPuzzle
