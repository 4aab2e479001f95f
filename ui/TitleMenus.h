// The title scene's panels under its canvas: the main menu, the account buttons, the free play browser
// and the small dialogs; the scene's reference holder gets the buttons the build switches can hide.
#pragma once

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class SceneLocal;

class TitleMenus {
  public:
    static void Build(engine::GameObject* canvas, SceneLocal& local);
};

}  // namespace TamselPuzzle
