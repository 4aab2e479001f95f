// The real-name registration window: name and identity number checked by the makers' service, or
// guest play where the settings allow it; cancelling ends the game.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class InputField;
class Text;
}  // namespace engine::ui

namespace OrvelGame::AntiAddiction {

class AddictionRegisterWindow : public AntiWindow {
  public:
    static constexpr const char* WINDOW_NAME = "AntiAddictionRegister";
    static constexpr const char* RESOURCE_NAME = "AntiAddictionRegisterWindow";
    static constexpr float kErrorSeconds = 2.f;

    // The verification answer, read by member name.
    struct RealNameResult {
        std::string result;  // "1" verified, "3" pending, anything else refused
        std::string realname;
        std::string idcard;
        std::string error_code;
        std::string reason;
        bool isok = false;
        // None for a text that is no JSON object.
        static std::optional<RealNameResult> Parse(const std::string& body);
    };

    engine::Ref<engine::ui::InputField> nameInputField;
    engine::Ref<engine::ui::InputField> idInputField;
    engine::Ref<engine::ui::Button> confirmBtn;
    engine::Ref<engine::ui::Button> cancelBtn;
    engine::Ref<engine::ui::Button> guestBtn;
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    static void Open();
    static bool IsOpen();
    static void Internal_RequestRegister(const std::string& cardName, const std::string& cardNum,
                                         const std::string& ai);
    void StartRequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai);

    void OnConfirm();
    void OnCancel();
    void OnGuest();
    void SetLoading(bool isLoading);
    void ShowError(const std::string& text);
    bool IsLoading() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

  protected:
    void OnStart() override;
    void OnShowIng(const Args& arg) override;
    void OnBackScreenHandle() override {}

  private:
    engine::RoutineHandle clearError_;
    engine::RoutineHandle request_;
};

}  // namespace OrvelGame::AntiAddiction
