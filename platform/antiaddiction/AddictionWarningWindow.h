// The anti-addiction warning window: one of seven notices; closing the curfew and time-end notices
// ends the game, closing the first one leads to the registration window.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace OrvelGame::AntiAddiction {

class AddictionWarningWindow : public AntiWindow {
  public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionWarningWindow";
    static constexpr const char* RESOURCE_NAME = "AntiAddictionWarningWindow";
    static constexpr float kTextWidth = 960.f;

    enum class WarningType {
        warning = 0,
        timeEnd = 1,
        limitTime = 2,
        underAgeWarning = 3,
        limitPayOnce = 4,
        limitPayMonth = 5,
        guestWarning = 6,
    };
    struct Property {
        int warningType = 0;
    };

    engine::Ref<engine::ui::Text> headerText;
    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    Property _currentProperty;

    // False, and nothing happens, while the warning window is shown.
    static bool Open(WarningType type);
    // The content a notice of this type shows now.
    static std::string ContentFor(int warningType);

    void ClickClose();
    void OnReCert();

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

  protected:
    void OnShowIng(const Args& arg) override;
    void OnClosed() override;
    void OnBackScreenHandle() override { ClickClose(); }
};

}  // namespace OrvelGame::AntiAddiction
