// The account routes.
#include "online/UserModule.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/io/Http.h"
#include "online/TamselGame.h"
#include "online/TokenForm.h"

namespace TamselPuzzle {

// Sends the account requests through PostData and keeps the login state they produce. That state
// has two parts, the token in the preferences store and CurrentUserInfo in memory: a password
// login sets both, a token login refreshes only the user, and Logout clears both. Registration and
// SMS requests leave the state alone and pass the caller's handlers straight on.
std::string UserModule::Token() {
    return engine::Prefs::GetString(kTokenKey);
}

void UserModule::SetToken(std::string_view token) {
    engine::Prefs::SetString(kTokenKey, token);
    engine::Prefs::Save();
}

void UserModule::Login(const AccountPasswordForm& data, SuccessHandle<LoginSuccessResponse> successHandle,
                       FailHandle failHandle) {
    // Two callbacks need the failure handler: the failure one, and the success one when it refuses
    // a token. Sharing it avoids moving it into one and leaving the other empty.
    auto fail = std::make_shared<FailHandle>(std::move(failHandle));
    PostData<LoginSuccessResponse>(
        "playerLogin", data,
        [this, successHandle = std::move(successHandle), fail](const LoginSuccessResponse& r) {
            // A token that cannot stand in a request header would break every later request: refused
            // as a failed service answer, and never stored.
            if (!engine::Http::IsHeaderValue(r.data.token)) {
                // The warning describes the problem without printing the token.
                engine::Log::Warning(
                    "[UserModule] the login answer holds a token that cannot be sent; refused");
                if (*fail) (*fail)(FailResponse("", "the service sent an unusable login token"));
                return;
            }
            LoginSuccess(r, successHandle);
        },
        [fail](const FailResponse& f) {
            if (*fail) (*fail)(f);
        });
}

void UserModule::LoginSuccess(const LoginSuccessResponse& response,
                              const SuccessHandle<LoginSuccessResponse>& successHandle) {
    // Token and user are in place before the caller's handler runs, so the handler can already
    // send requests or read CurrentUserInfo as the logged-in player.
    SetToken(response.data.token);
    CurrentUserInfo = response.data.data;
    if (successHandle) successHandle(response);
    engine::Log::Info("登录成功：" + response.data.data.platformId);
}

void UserModule::LoginWithToken(const std::string& token, SuccessHandle<TokenLoginResponse> successHandle,
                                FailHandle failHandle) {
    PostData<TokenLoginResponse>(
        "getUserInfoByToken", TokenForm(token),
        [successHandle = std::move(successHandle)](const TokenLoginResponse& r) {
            // Only the user is replaced here; unlike LoginSuccess, this path does not write the
            // token to the store.
            TamselGame::user.CurrentUserInfo = r.data.data;
            if (successHandle) successHandle(r);
        },
        [failHandle = std::move(failHandle)](const FailResponse& f) {
            // The failure's cause is not examined: each one clears the user and the stored token,
            // and does so before the caller's handler, which therefore sees the logged-out state.
            TamselGame::user.Logout();
            if (failHandle) failHandle(f);
        });
}

void UserModule::Register(const AccountPasswordRegisterForm& data,
                          SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle) {
    PostData<SuccessResponse>("sorvanelUserRegister", data, std::move(successHandle), std::move(failHandle));
}

// Shares its route with the account overload; only the fields of the posted form differ.
void UserModule::Register(const PhoneCaptchaRegisterForm& data, SuccessHandle<SuccessResponse> successHandle,
                          FailHandle failHandle) {
    PostData<SuccessResponse>("sorvanelUserRegister", data, std::move(successHandle), std::move(failHandle));
}

void UserModule::SendSms(const PhoneForm& data, SuccessHandle<SuccessResponse> successHandle,
                         FailHandle failHandle) {
    PostData<SuccessResponse>("sendSms", data, std::move(successHandle), std::move(failHandle));
}

void UserModule::Logout() {
    // Resetting the optional, rather than blanking the record, is what tells readers that nobody
    // is logged in.
    CurrentUserInfo.reset();
    SetToken("");
}

}  // namespace TamselPuzzle
