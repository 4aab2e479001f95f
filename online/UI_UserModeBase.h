// One mode of the library's account panels (account login, phone login, account or phone
// registration): its inputs, whether they are valid, and the request it sends.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "online/FailResponse.h"
#include "online/SuccessResponse.h"

namespace TamselPuzzle {

class UI_UserModeBase : public engine::Component {
  public:
    using Success = std::function<void(const SuccessResponse&)>;
    using Fail = std::function<void(const FailResponse&)>;

    std::string switchStr;
    engine::Ref<engine::ui::Text> tipsText;
    bool checkAction = false;

    virtual void Init() = 0;
    // Sends the mode's request when its inputs are valid; whether it did.
    virtual bool UserUrl(Success successHandle, Fail failHandle) = 0;
    virtual void CheckInputToAction() = 0;
    virtual void UrlSuccess(const SuccessResponse& form, const Success& successHandle);
    virtual void UrlFail(const FailResponse& form, const Fail& failHandle);

    // The tip for three seconds of real time.
    void ShowTips(const std::string& text);
};

}  // namespace TamselPuzzle
