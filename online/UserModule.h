// Accounts: login, login with the stored token, registration, SMS codes, logout and the logged-in user.
// The token is kept in the preferences store under "TamselGame_Token"; it is never logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/AccountPasswordForm.h"
#include "online/AccountPasswordRegisterForm.h"
#include "online/BaseModule.h"
#include "online/LoginSuccessResponse.h"
#include "online/PhoneCaptchaRegisterForm.h"
#include "online/PhoneForm.h"
#include "online/SuccessResponse.h"
#include "online/TokenLoginResponse.h"
#include "online/UserInfoData.h"

namespace TamselPuzzle {

class UserModule : public BaseModule {
  public:
    static constexpr const char* kTokenKey = "TamselGame_Token";

    // Read from the preferences store each time; empty when nobody is logged in.
    static std::string Token();
    // Stored and saved at once.
    static void SetToken(std::string_view token);

    // Present while someone is logged in.
    std::optional<UserInfoData> CurrentUserInfo;
    void SetUserData(const UserInfoData& userInfoData) { CurrentUserInfo = userInfoData; }

    void Login(const AccountPasswordForm& data, SuccessHandle<LoginSuccessResponse> successHandle,
               FailHandle failHandle);
    void LoginWithToken(const std::string& token, SuccessHandle<TokenLoginResponse> successHandle,
                        FailHandle failHandle);
    void Register(const AccountPasswordRegisterForm& data, SuccessHandle<SuccessResponse> successHandle,
                  FailHandle failHandle);
    void Register(const PhoneCaptchaRegisterForm& data, SuccessHandle<SuccessResponse> successHandle,
                  FailHandle failHandle);
    void SendSms(const PhoneForm& data, SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle);
    void Logout();

    // The success step of Login: keeps the token and the user, then calls the caller back.
    void LoginSuccess(const LoginSuccessResponse& response,
                      const SuccessHandle<LoginSuccessResponse>& successHandle);
};

}  // namespace TamselPuzzle
