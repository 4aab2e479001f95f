// The one wait and message panel of every online operation (view "General"/"Network Message Panel"):
// a wait board with one text, or a message board with a title, a message and a close button. Texts
// are terms or plain texts; a term shows its translation.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class NetworkMessagePanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Network Message Panel";
    // Shown for a failure the service did not explain (no answer, an HTTP error, an unreadable answer).
    static constexpr const char* kNoAnswerTerm = "MSG/service_unreachable";

    static inline NetworkMessagePanel* _inst = nullptr;

    // The panel and its boards under `canvas`, bound to its view.
    static NetworkMessagePanel* Build(engine::GameObject* canvas);
    void Awake() override { _inst = this; }
    void OnDestroy() override;

    static void Wait(const std::string& msg);
    static void WaitForSec(const std::string& msg, float sec);
    static void ShowErrorMsg(const std::string& msg);
    static void ShowMessage(const std::string& msg, const std::string& title);
    static void ShowErrorCode(const std::string& code, const std::string& response_message);
    static void Hide();

    // What the panel shows now (terms translated), also without a panel in the scene.
    static inline bool Waiting = false;
    static inline std::string Title;
    static inline std::string Text;

    engine::Ref<engine::GameObject> msgBoard;
    engine::Ref<engine::GameObject> waitBoard;
    engine::Ref<engine::ui::Text> msgLabel;
    engine::Ref<engine::ui::Text> msgTitle;
    engine::Ref<engine::ui::Text> waitMsgLabel;

  private:
    static void _show(bool wait, const std::string& title, const std::string& text);
    bool _bound = false;
};

}  // namespace TamselPuzzle
