// The login keeper: logs in again with the stored token on its first frame, performs account and
// phone logins, fetches the player's account statistics, hands the anti-addiction record on, logs
// out, turns service codes into texts and maps the browser's sort choice to a sort order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "online/CloudUserInfo.h"
#include "online/MapSearchSortOrder.h"
#include "online/SorvanelServiceModule.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {

struct ReturnCodeTextEntry {
    std::string code;
    std::string text;
};

class NetworkManager : public engine::Component {
  public:
    static inline NetworkManager* Inst = nullptr;
    static inline SorvanelServiceModule ServiceModule;
    // The last statistics fetched; never absent, so it does not tell whether anyone is logged in.
    static inline CloudUserInfo CurrentUserInfo;

    std::vector<ReturnCodeTextEntry> returnCodeTextEntries = DefaultReturnCodeTexts();
    std::map<std::string, std::string> _returnCodeTextLookup;

    static bool IsLogin() { return TamselGame::user.CurrentUserInfo.has_value(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void AccountLogin(const std::string& account, const std::string& password);
    static void PhoneLogin(const std::string& account, const std::string& password);
    static bool IsPhoneNumber(const std::string& phoneNumber);
    static void Logout();
    static void OnNicknameChanged(const std::string& nickname);
    static void OnAccountPanelClosed();
    static std::string GetReturnCodeText(const std::string& code);
    static MapSearchSortOrder GetMapSortOrderByIndex(int order);

    static std::vector<ReturnCodeTextEntry> DefaultReturnCodeTexts();
    // Rebuilds the lookup from the list: later entries win, entries without a code are left out.
    void RebuildLookup();

  private:
    static void AutoLogin();
    static void _login(int operateType, const std::string& account, const std::string& password);
    static void _getUserInfo(const std::string& netAntiAddictionInfo);
};

}  // namespace TamselPuzzle
