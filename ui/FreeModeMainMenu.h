// The in-game menu of a free play map ("Free Mode Main Menu"): the map's picture, title and description,
// and the buttons back to the game, to a restart, the settings, the handbook and the title.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class MapInfoPanel;

class FreeModeMainMenu : public engine::Component, public GeneralViewPanel<FreeModeMainMenu> {
  public:
    static constexpr const char* kViewName = "Free Mode Main Menu";
    static inline FreeModeMainMenu* Inst = nullptr;

    static FreeModeMainMenu* Build(engine::GameObject* canvas);
    void Awake() override { Inst = this; }
    void OnDestroy() override;
    void OnShow();

    engine::Ref<MapInfoPanel> info;

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
