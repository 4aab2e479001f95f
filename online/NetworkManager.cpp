// The login keeper.
#include "online/NetworkManager.h"

#include <regex>

#include "engine/core/Log.h"
#include "levels/SystemTool.h"
#include "online/AccountManagePanel.h"
#include "online/AccountPasswordForm.h"
#include "online/CloudUserInfoForm.h"
#include "online/LogUtils.h"
#include "online/NetworkLoginPanel.h"
#include "online/NetworkMessagePanel.h"
#include "online/UserModule.h"
#include "platform/PlatformManager.h"
#include "ui/ModalOverlay.h"
#include "ui/NetAccountButtonPanel.h"

namespace TamselPuzzle {

namespace {
// Keeps the player's login. Start tries the stored token, while AccountLogin and PhoneLogin take
// typed credentials; success on either path leads to _getUserInfo. That stores the statistics,
// refreshes the account buttons and passes the anti-addiction text to PlatformManager, or logs out
// if the fetch fails. Login state is static, so these methods work without an instance; the
// instance holds the return code texts.
void Log(const std::string& text) {
    engine::Log::Info("[NetworkManager] " + text);
}
}  // namespace

std::vector<ReturnCodeTextEntry> NetworkManager::DefaultReturnCodeTexts() {
    return {
        {"200", "调用成功"},
        {"700", "账号不能为空"},
        {"701", "账号已存在"},
        {"702", "账号不存在或已封禁"},
        {"703", "账号格式不正确"},
        {"704", "密码不能为空"},
        {"705", "密码错误"},
        {"706", "密码格式不正确"},
        {"707", "身份证格式不正确"},
        {"708", "平台信息不能为空"},
        {"709", "昵称不能为空"},
        {"710", "手机号不能为空"},
        {"711", "手机号已存在"},
        {"712", "手机号不存在"},
        {"713", "验证码不正确或失效"},
        {"714", "腾讯云短信接口返回错误信息"},
        {"715", "上传信息包含敏感词"},
        {"720", "身份已过期，请重新登录"},
        {"721", "权限不足"},
        {"722", "权限认证失败"},
        {"723", "无权操作"},
        {"730", "下载文件必须传入文件名"},
        {"731", "找不到该文件"},
        {"740", "服务器网络连接超时"},
        {"741", "未知错误，请联系管理员"},
        {"742", "防沉迷参数上传错误"},
        {"750", "服务超时，请稍后访问 限流"},
        {"751", "访问人数过多，请耐心等待 熔断"},
        {"752", "blocked by Sentinel (flow limiting)"},
        {"753", "请求过于频繁,请稍后再试 ip限制"},
        {"760", "获取用户信息失败，请正确操作（第三方登录）"},
        {"761", "授权信息获取失败，请正确操作 （第三方登录)"},
        {"770", "RPC操作出现异常"},
    };
}

void NetworkManager::RebuildLookup() {
    // Clearing first drops the texts of entries that have since left the list.
    _returnCodeTextLookup.clear();
    for (const auto& e : returnCodeTextEntries) {
        if (!e.code.empty()) _returnCodeTextLookup[e.code] = e.text;
    }
}

// Fills the lookup once. After a later change to returnCodeTextEntries, RebuildLookup must be
// called again or the old texts stay in use.
void NetworkManager::Awake() {
    Inst = this;
    RebuildLookup();
}

// The user is held statically, so a recreated manager may find one already logged in and then
// skips the token login. The buttons are refreshed on every path, including the one where no login
// is tried.
void NetworkManager::Start() {
    if (!IsLogin()) AutoLogin();
    NetAccountButtonPanel::UpdateAccountButtons();
}

// The test keeps an old manager from clearing the pointer of a newer one.
void NetworkManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

// Without a stored token no request is sent. A failed token login is only logged and opens no
// message panel, unlike a failure in _login.
void NetworkManager::AutoLogin() {
    Log("尝试自动登录");
    const std::string token = UserModule::Token();
    if (token.empty()) {
        Log("Token不存在，请重新登录");
        return;
    }
    ServiceModule.LoginWithToken(
        token,
        [](const TokenLoginResponse& r) {
            Log("自动登录成功：" + r.data.data.userId + " (TODO token 方式登录需要返回 AntiAddictionInfo)");
            _getUserInfo(r.data.data.antiAddictionInfo);
        },
        [](const FailResponse& f) { Log("自动登录失败：" + f.message); });
}

// Matches 11 digits: a 1, two digits from 30-39, 50-59, 76-78 or 80-89, then eight more. A number
// starting 138 can pass, one starting 147 fails. The anchors rule out a country prefix or spaces.
bool NetworkManager::IsPhoneNumber(const std::string& phoneNumber) {
    static const std::regex pattern("^1(3[0-9]|5[0-9]|7[6-8]|8[0-9])[0-9]{8}$");
    return std::regex_search(phoneNumber, pattern);
}

void NetworkManager::AccountLogin(const std::string& account, const std::string& password) {
    // Saved before the request goes out, so the account name is remembered even if the login
    // fails.
    if (SystemTool::Inst) {
        SystemTool::Inst->CurrentSettings.set_login_info(account, "");
        SystemTool::SaveSettings();
    }
    if (IsPhoneNumber(account)) {
        PhoneLogin(account, password);
        return;
    }
    _login(0, account, password);
    Log("检测为账号登录");
}

void NetworkManager::PhoneLogin(const std::string& account, const std::string& password) {
    _login(1, account, password);
    Log("检测为手机号登录");
}

// operateType is 0 from AccountLogin and 1 from PhoneLogin. On failure, code 801 shows the account
// conversion message, any other code goes to ShowErrorCode, and an empty code gives the general
// login failure text.
void NetworkManager::_login(int operateType, const std::string& account, const std::string& password) {
    TamselGame::user.Login(
        AccountPasswordForm(account, password, operateType, ""),
        [](const LoginSuccessResponse& r) {
            Log("登录成功, antiAddictionInfo = ");
            NetworkMessagePanel::Hide();
            NetworkLoginPanel::HideView(false);
            _getUserInfo(r.data.data.antiAddictionInfo);
        },
        [](const FailResponse& f) {
            if (f.code == "801") {
                Log("使用别的游戏账号需要创建一个昵称并登录");
                NetworkMessagePanel::ShowMessage("MSG/account_conversion", "");
            } else if (!f.code.empty()) {
                NetworkMessagePanel::ShowErrorCode(f.code, f.message);
            } else {
                NetworkMessagePanel::ShowErrorMsg("MSG/login_failed");
            }
        });
}

// The success callback captures the anti-addiction text by value, because the caller's string may
// be gone when the answer arrives.
void NetworkManager::_getUserInfo(const std::string& netAntiAddictionInfo) {
    ServiceModule.GetUserInfo(
        CloudUserInfoForm(),
        [netAntiAddictionInfo](const CloudUserInfoResponse& r) {
            CurrentUserInfo = r.data.data;
            NetAccountButtonPanel::UpdateAccountButtons();
            Log("下载账号信息成功：" + LogUtils::Mask(r.responseText));
            if (PlatformManager::Inst) PlatformManager::Inst->StartAntiAddictionSystem(netAntiAddictionInfo);
        },
        [](const FailResponse& f) {
            Log("下载账号信息失败：" + LogUtils::Scrub(f.message));
            // A login whose statistics cannot be fetched is given up rather than left half
            // complete.
            Logout();
            NetworkMessagePanel::ShowErrorMsg("MSG/cannot_acquire_account_info");
        });
}

void NetworkManager::Logout() {
    Log("Logout!");
    TamselGame::user.Logout();
    NetAccountButtonPanel::UpdateAccountButtons();
    ModalOverlay::DisableBlocking();
    AccountManagePanel::HideView(false);
}

// The name is kept in two places, and the first exists only while a user is logged in.
// UpdateLoginName receives no name, so both copies are changed before it is called.
void NetworkManager::OnNicknameChanged(const std::string& nickname) {
    if (TamselGame::user.CurrentUserInfo) TamselGame::user.CurrentUserInfo->nickName = nickname;
    CurrentUserInfo.nickName = nickname;
    AccountManagePanel::OnNicknameChanged(nickname);
    NetAccountButtonPanel::UpdateLoginName();
}

void NetworkManager::OnAccountPanelClosed() {
    ModalOverlay::DisableBlocking();
    NetAccountButtonPanel::UpdateAccountButtons();
}

std::string NetworkManager::GetReturnCodeText(const std::string& code) {
    Log("return code : " + code);
    // For other codes the empty result tells ShowErrorCode to use the service's own message.
    if (code != "720") return "";
    if (Inst) {
        auto it = Inst->_returnCodeTextLookup.find(code);
        if (it != Inst->_returnCodeTextLookup.end()) return it->second;
    }
    // Reached when there is no manager or its lookup has no entry for the code.
    return "未知返回代码 " + code;
}

// Indexes outside 1 to 6 fall back to Trend: 4 gives BookmarkCount, while 0, -1 and 7 give Trend.
MapSearchSortOrder NetworkManager::GetMapSortOrderByIndex(int order) {
    switch (order) {
        case 1:
            return MapSearchSortOrder::Latest;
        case 2:
            return MapSearchSortOrder::PlayCount;
        case 3:
            return MapSearchSortOrder::LikeCount;
        case 4:
            return MapSearchSortOrder::BookmarkCount;
        case 5:
            return MapSearchSortOrder::DiffUp;
        case 6:
            return MapSearchSortOrder::DiffDown;
        default:
            return MapSearchSortOrder::Trend;
    }
}

}  // namespace TamselPuzzle
