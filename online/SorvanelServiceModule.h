// The game's routes: map upload, search, likes, bookmarks, reports, play counts, pass records, map
// statistics, the player's own maps, account statistics, nickname and the anti-addiction record.
// Every operation returns at once; one callback runs later on the main thread.
#pragma once

#include <string>

#include "engine/io/Files.h"
#include "online/BaseModule.h"
#include "online/BasePostForm.h"
#include "online/CloudUserInfoByIDForm.h"
#include "online/CloudUserInfoForm.h"
#include "online/CloudUserInfoResponse.h"
#include "online/DownLoadType.h"
#include "online/FailResponse.h"
#include "online/MapModifyForm.h"
#include "online/MapRemoveForm.h"
#include "online/MapSearchForm.h"
#include "online/MapSearchSuccessResponse.h"
#include "online/PassMapResponse.h"
#include "online/SuccessResponse.h"
#include "online/TokenLoginResponse.h"

namespace TamselPuzzle {

class SorvanelServiceModule : public BaseModule {
  public:
    // The failure message of an operation that needs a logged-in player when nobody is logged in.
    static constexpr const char* kNeedLogin = "MSG/please_log_in";

    void UploadMapFile(const engine::Bytes& mapBytes, const engine::Bytes& thumbnailBytes,
                       const BasePostForm& form, SuccessHandle<SuccessResponse> successHandle,
                       FailHandle failHandle) const;
    void SearchMap(const MapSearchForm& form, SuccessHandle<MapSearchSuccessResponse> successHandle,
                   FailHandle failHandle) const;
    void DownLoadMapFile(const std::string& fileName, DownLoadType downLoadType,
                         SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle) const;
    void LoginWithToken(const std::string& token, SuccessHandle<TokenLoginResponse> successHandle,
                        FailHandle failHandle) const;
    void ChangeNickname(const std::string& newNickname, SuccessHandle<SuccessResponse> successHandle,
                        FailHandle failHandle) const;
    void ModifyAntiAddictionInfo(const std::string& json, SuccessHandle<SuccessResponse> successHandle,
                                 FailHandle failHandle) const;
    void BookmarkMap(const std::string& mapId, bool state, SuccessHandle<SuccessResponse> successHandle,
                     FailHandle failHandle) const;
    void LikeMap(const std::string& mapId, SuccessHandle<SuccessResponse> successHandle,
                 FailHandle failHandle) const;
    void ComplaintMap(const std::string& mapId, const std::string& reason,
                      SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle) const;
    void SetPassMap(const std::string& mapId, int difficult, int passTime,
                    SuccessHandle<PassMapResponse> successHandle, FailHandle failHandle) const;
    void GetMapDetails(const std::string& mapId, SuccessHandle<PassMapResponse> successHandle,
                       FailHandle failHandle) const;
    void RemoveMap(const MapRemoveForm& form, SuccessHandle<MapSearchSuccessResponse> successHandle,
                   FailHandle failHandle) const;
    void ModifyMap(const MapModifyForm& form, SuccessHandle<MapSearchSuccessResponse> successHandle,
                   FailHandle failHandle) const;
    void GetUserInfo(const CloudUserInfoForm& form, SuccessHandle<CloudUserInfoResponse> successHandle,
                     FailHandle failHandle) const;
    void GetUserInfoByID(const CloudUserInfoByIDForm& form,
                         SuccessHandle<CloudUserInfoResponse> successHandle, FailHandle failHandle) const;
    void IncreasePlayCount(const std::string& mapId, SuccessHandle<SuccessResponse> successHandle,
                           FailHandle failHandle) const;

  private:
    // Without a logged-in player nothing is sent; the failure callback says so on the next frame.
    static bool CheckLogin(const FailHandle& failHandle);
};

}  // namespace TamselPuzzle
