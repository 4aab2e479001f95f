// The title's main menu ("Title"/"Title Main Menu"): the game's name and the buttons to the story book,
// free play, the editor and the settings, each sending the title graph its event, and a quit button.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class TitleMainMenu : public engine::Component {
  public:
    static constexpr const char* kCategory = "Title";
    static constexpr const char* kViewName = "Title Main Menu";

    static TitleMainMenu* Build(engine::GameObject* canvas);
    void OnDestroy() override;
};

}  // namespace TamselPuzzle
