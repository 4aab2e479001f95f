// The age-rating window: the settings' age-tip text in a scroll view.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace engine::ui {
class Button;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace OrvelGame::AntiAddiction {

class AgeTipWindow : public AntiWindow {
  public:
    static constexpr const char* WINDOW_NAME = "AgeTipWindow";
    static constexpr const char* RESOURCE_NAME = "AgeTipWindow";

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::Text> descText;

    static void Open();
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

  protected:
    void OnStart() override;
};

}  // namespace OrvelGame::AntiAddiction
