// The editor's in-game menu ("Main Menu Panel"): the map's title and description, the ways to the map
// dialog's tabs, the upload route, the map info editor, the settings, the handbook and the exit.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class MainMenuPanel : public engine::Component, public GeneralViewPanel<MainMenuPanel> {
  public:
    static constexpr const char* kViewName = "Main Menu Panel";
    static inline MainMenuPanel* _inst = nullptr;

    static MainMenuPanel* Build(engine::GameObject* canvas);
    void Awake() override { _inst = this; }
    void OnDestroy() override;

    // The start of showing: which buttons the mode offers, and the map's texts.
    void OnPanelStartShow();
    static void ClickSave();
    static void ClickLoad();
    static void OnTitleChanged(const std::string& text);
    static void OnDescChanged(const std::string& text);

    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Button> loadButton;
    engine::Ref<engine::ui::Button> uploadButton;
    engine::Ref<engine::ui::Button> editMapInfoButton;
    engine::Ref<engine::ui::InputField> titleInput;
    engine::Ref<engine::ui::InputField> descInput;

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
