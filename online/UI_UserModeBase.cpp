// The library's account panel modes.
#include "online/UI_UserModeBase.h"

#include "engine/core/Log.h"
#include "online/OnlineLayout.h"

namespace TamselPuzzle {

// Finishes a mode's request by passing the answer to the caller's handler, if one is set, and
// shows short-lived tips. After a success the inputs are checked again, so checkAction reflects
// what they hold once the handler has run.
void UI_UserModeBase::UrlSuccess(const SuccessResponse& form, const Success& successHandle) {
    if (successHandle) successHandle(form);
    engine::Log::Info(form.message);
    CheckInputToAction();
}

void UI_UserModeBase::UrlFail(const FailResponse& form, const Fail& failHandle) {
    if (failHandle) failHandle(form);
}

void UI_UserModeBase::ShowTips(const std::string& text) {
    if (!tipsText) return;
    OnlineLayout::SetTerm(tipsText.Get(), text);
    // The label is a parameter, not a capture: parameters are copied into the coroutine, while
    // captures would die with the temporary lambda.
    StartRoutine([](engine::Ref<engine::ui::Text> tips) -> engine::Routine {
        co_await engine::RealSeconds(3.f);
        if (tips) OnlineLayout::SetTerm(tips.Get(), "");
    }(tipsText));
}

}  // namespace TamselPuzzle
