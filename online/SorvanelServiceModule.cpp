// The game's routes.
#include "online/SorvanelServiceModule.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "online/AntiAddictionInfoForm.h"
#include "online/BookmarkForm.h"
#include "online/ComplaintForm.h"
#include "online/DownLoadRequest.h"
#include "online/LikeForm.h"
#include "online/LogUtils.h"
#include "online/MapDetailForm.h"
#include "online/MapPassForm.h"
#include "online/MapPlayCountForm.h"
#include "online/MultiRequest.h"
#include "online/NetworkMessagePanel.h"
#include "online/NicknameForm.h"
#include "online/TamselGame.h"
#include "online/TokenForm.h"

namespace TamselPuzzle {

namespace {
// Turns each game operation into a form, a route and a response type, and passes them with the
// caller's callbacks to PostData. Operations tied to the player first ask CheckLogin and stop when
// it returns false; the others, such as search and token login, go out without that test. The
// login state is TamselGame::user.CurrentUserInfo, shared by the whole process: LoginWithToken
// fills it, and CheckLogin and LoggedInUserId read it. The id helper gives an empty text when
// nobody is logged in, which its callers rule out by checking first.
std::string LoggedInUserId() {
    return TamselGame::user.CurrentUserInfo ? TamselGame::user.CurrentUserInfo->userId : std::string();
}
}  // namespace

// Callers must return at once on false, because the failure callback is already queued here and
// sending as well could lead to a second one.
bool SorvanelServiceModule::CheckLogin(const FailHandle& failHandle) {
    if (TamselGame::user.CurrentUserInfo) return true;
    engine::Log::Warning("[NetworkManager] not logged in: nothing sent");
    // The handle is captured by copy, since the reference belongs to an operation that has
    // returned by the time this runs.
    engine::MainThread::Post([failHandle] {
        // The code is empty because no service answer exists; the message is a term for the
        // interface to translate.
        if (failHandle) failHandle(FailResponse("", kNeedLogin));
    });
    return false;
}

void SorvanelServiceModule::UploadMapFile(const engine::Bytes& mapBytes, const engine::Bytes& thumbnailBytes,
                                          const BasePostForm& form,
                                          SuccessHandle<SuccessResponse> successHandle,
                                          FailHandle failHandle) const {
    // Serialised once, so the log line and the "json" part come from the same text. Only the
    // logged copy is masked.
    const std::string json = ToJson(form);
    LogUtils::Log("请求：" + LogUtils::Mask(json));
    MultipartFormDataContent content;
    // The token is read at the time of the call and travels as a header of the multipart content,
    // outside the form's JSON.
    content.AddHeader("Token", UserModule::Token());
    content.Add("json", json);
    content.Add("file", mapBytes);
    content.Add("image", thumbnailBytes);
    // The content is moved into a shared request, so every header and part has to be added before
    // this line.
    PostData<SuccessResponse>("uploadMapFileAndMsg", std::make_shared<MultiRequest>(std::move(content)),
                              std::move(successHandle), std::move(failHandle));
    // Neither callback is wrapped to take the wait panel down again, so this method only puts it
    // up.
    NetworkMessagePanel::Wait("MSG/uploading");
}

void SorvanelServiceModule::SearchMap(const MapSearchForm& form,
                                      SuccessHandle<MapSearchSuccessResponse> successHandle,
                                      FailHandle failHandle) const {
    // The template argument must match the type in the success handle; changing the answer type
    // means changing both here and in the header.
    PostData<MapSearchSuccessResponse>("selMapMsgByCondition", form, std::move(successHandle),
                                       std::move(failHandle));
}

void SorvanelServiceModule::DownLoadMapFile(const std::string& fileName, DownLoadType downLoadType,
                                            SuccessHandle<SuccessResponse> successHandle,
                                            FailHandle failHandle) const {
    PostData<SuccessResponse>("selMapMsgByCondition?fileName=" + fileName,
                              std::make_shared<DownLoadRequest>(downLoadType), std::move(successHandle),
                              std::move(failHandle));
}

void SorvanelServiceModule::LoginWithToken(const std::string& token,
                                           SuccessHandle<TokenLoginResponse> successHandle,
                                           FailHandle failHandle) const {
    // CheckLogin would be wrong here, as this is the call that establishes the login. Both
    // callbacks are wrapped so that the shared account state changes before the caller hears of
    // the result.
    PostData<TokenLoginResponse>(
        "getUserInfoByToken", TokenForm(token),
        [successHandle = std::move(successHandle)](const TokenLoginResponse& r) {
            // The outer data is the answer's payload and the inner one the user record inside it.
            // It is stored first, so a success handler can already start operations that need a
            // login.
            TamselGame::user.CurrentUserInfo = r.data.data;
            if (successHandle) successHandle(r);
        },
        [failHandle = std::move(failHandle)](const FailResponse& f) {
            engine::Log::Info("自动登录失败, 登出");
            // Each failure that arrives here logs the player out, without a look at its code, and
            // the caller's handler runs after that.
            TamselGame::user.Logout();
            if (failHandle) failHandle(f);
        });
}

void SorvanelServiceModule::ChangeNickname(const std::string& newNickname,
                                           SuccessHandle<SuccessResponse> successHandle,
                                           FailHandle failHandle) const {
    // Has to come before the std::move below: CheckLogin copies the handle, and a moved-from one
    // could no longer report the missing login.
    if (!CheckLogin(failHandle)) return;
    PostData<SuccessResponse>("modifyUserNickName", NicknameForm(newNickname), std::move(successHandle),
                              std::move(failHandle));
}

void SorvanelServiceModule::ModifyAntiAddictionInfo(const std::string& json,
                                                    SuccessHandle<SuccessResponse> successHandle,
                                                    FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // The record comes as ready JSON text and is put into the form as it is, with no parsing or
    // check here.
    PostData<SuccessResponse>("modifyAntiAddictionInfo", AntiAddictionInfoForm(json),
                              std::move(successHandle), std::move(failHandle));
}

void SorvanelServiceModule::BookmarkMap(const std::string& mapId, bool state,
                                        SuccessHandle<SuccessResponse> successHandle,
                                        FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // One route serves both directions: state true sends Add and false sends Remove. The caller
    // names the wanted state, so this is not a toggle.
    PostData<SuccessResponse>("playerFavorite",
                              BookmarkForm(mapId, state ? BookmarkOperate::Add : BookmarkOperate::Remove),
                              std::move(successHandle), std::move(failHandle));
}

void SorvanelServiceModule::LikeMap(const std::string& mapId, SuccessHandle<SuccessResponse> successHandle,
                                    FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // The user id is taken from the shared login state, not from the caller, and CheckLogin has
    // just made sure that state exists.
    PostData<SuccessResponse>("starMap", LikeForm(mapId, "", LoggedInUserId()), std::move(successHandle),
                              std::move(failHandle));
}

void SorvanelServiceModule::ComplaintMap(const std::string& mapId, const std::string& reason,
                                         SuccessHandle<SuccessResponse> successHandle,
                                         FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // The reason is passed on unchanged, even when it is empty.
    PostData<SuccessResponse>("submitComplaint", ComplaintForm(mapId, "", LoggedInUserId(), reason),
                              std::move(successHandle), std::move(failHandle));
}

void SorvanelServiceModule::SetPassMap(const std::string& mapId, int difficult, int passTime,
                                       SuccessHandle<PassMapResponse> successHandle,
                                       FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // The last two arguments are fixed, so callers can set only the difficulty and the time.
    // Neither number is range-checked here.
    PostData<PassMapResponse>("completeLevel",
                              MapPassForm(mapId, LoggedInUserId(), difficult, passTime, 0, ""),
                              std::move(successHandle), std::move(failHandle));
}

void SorvanelServiceModule::GetMapDetails(const std::string& mapId,
                                          SuccessHandle<PassMapResponse> successHandle,
                                          FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // Answers with the same type as SetPassMap, so one success handler can serve both.
    PostData<PassMapResponse>("levelDetails", MapDetailForm(mapId), std::move(successHandle),
                              std::move(failHandle));
}

void SorvanelServiceModule::RemoveMap(const MapRemoveForm& form,
                                      SuccessHandle<MapSearchSuccessResponse> successHandle,
                                      FailHandle failHandle) const {
    // The answer has the type of a search result, as for SearchMap and ModifyMap, so a map list's
    // handler fits all three.
    PostData<MapSearchSuccessResponse>("deleteMapMsg", form, std::move(successHandle), std::move(failHandle));
}

void SorvanelServiceModule::ModifyMap(const MapModifyForm& form,
                                      SuccessHandle<MapSearchSuccessResponse> successHandle,
                                      FailHandle failHandle) const {
    PostData<MapSearchSuccessResponse>("modifyMapMsg", form, std::move(successHandle), std::move(failHandle));
}

void SorvanelServiceModule::GetUserInfo(const CloudUserInfoForm& form,
                                        SuccessHandle<CloudUserInfoResponse> successHandle,
                                        FailHandle failHandle) const {
    PostData<CloudUserInfoResponse>("selUserMsgByToken", form, std::move(successHandle),
                                    std::move(failHandle));
}

void SorvanelServiceModule::GetUserInfoByID(const CloudUserInfoByIDForm& form,
                                            SuccessHandle<CloudUserInfoResponse> successHandle,
                                            FailHandle failHandle) const {
    // Differs from GetUserInfo in form and route only; both deliver the same response type.
    PostData<CloudUserInfoResponse>("selUserMsgByUserId", form, std::move(successHandle),
                                    std::move(failHandle));
}

void SorvanelServiceModule::IncreasePlayCount(const std::string& mapId,
                                              SuccessHandle<SuccessResponse> successHandle,
                                              FailHandle failHandle) const {
    if (!CheckLogin(failHandle)) return;
    // Each call sends one request. Repeated calls for the same map are not merged here, so the
    // caller decides what counts as a play.
    PostData<SuccessResponse>("map/increasePlayCount", MapPlayCountForm(mapId), std::move(successHandle),
                              std::move(failHandle));
}

}  // namespace TamselPuzzle
