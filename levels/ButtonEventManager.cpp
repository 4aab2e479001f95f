// UI bindings of the title's level buttons.
#include "levels/ButtonEventManager.h"

#include "levels/TitleScene.h"

namespace TamselPuzzle {

void ButtonEventManager::SelectLevel(const std::string& levelName) {
    TitleScene::SelectMap(levelName);
}

}  // namespace TamselPuzzle
