// The title scene's flow (title-scene component): the events the title graph waits on, the back chain and
// the first-entry login prompt.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class FsmRunner;
}

namespace TamselPuzzle {

class TitleScene : public engine::Component {
  public:
    static inline TitleScene* Inst = nullptr;
    // The login check has not run yet in this process.
    static inline bool _firstEnterCheckLoginFlag = true;

    engine::FsmRunner* _fsmOwner = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Sends the title graph "SelectMap" with the level name. Needs the title scene.
    static void SelectMap(const std::string& levelName);
    // Closes the first open panel of the title, or goes back in the story book.
    static void CheckBackEvent();
    static void CheckLogin();
};

}  // namespace TamselPuzzle
