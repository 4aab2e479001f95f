// The login keeper and the account screens against the stand-in service: field rules, login by the
// panel, the token login at start, registration, statistics, nickname, and every failure shown as a
// text of the player's language.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "engine/data/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Views.h"
#include "online/AccountManagePanel.h"
#include "online/ChangeNicknamePanel.h"
#include "online/NetAccountInputForm.h"
#include "online/NetworkLoginPanel.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineScene.h"
#include "online/RegisterOkPanel.h"
#include "online/TermText.h"
#include "online/UserModule.h"
#include "ui/SceneViews.h"

namespace TamselPuzzle {
namespace {

// Drives the account screens through their own widgets and checks the result in the panels, in the
// login state and in the service's tables. Two plain tests cover pure functions; the others share
// the AccountScreens fixture. Answers arrive some frames after a click, so a test types, clicks
// and then waits with RunUntil before it checks. The login state is static and shared by the
// panels, which is why tests that register a player through the fixture log out again before they
// type a login.
TEST(AccountFieldRules, EachTypeRefusesWithItsTerm) {
    using T = NetAccountInputType;
    struct Case {
        T type;
        const char* text;
        // The expected term key; empty means that the text is accepted.
        const char* broken;
    };
    // The rows sit on the borders: four characters are too few and five enough, 16 fit and 17 do
    // not. An empty login text counts as no error, and digits alone are fine for logging in but
    // not for a new account name. The phone field checks digits only in these rows: a single "1"
    // passes.
    const Case cases[] = {
        {T::Login, "", ""},
        {T::Login, "abcd", "MSG/username_length"},
        {T::Login, "abcde", ""},
        {T::Login, "_abc12", "MSG/username_cannot_start_with_underscore"},
        {T::Login, "ab-cde", "MSG/username_rule"},
        {T::Login, "13912345678", ""},
        {T::AccountRegister, "12345", "MSG/username_cannot_be_numeric"},
        {T::AccountRegister, "abcdefghijklmnopq", "MSG/username_length"},
        {T::AccountRegister, "abcdefghijklmnop", ""},
        {T::PhoneRegister, "139a", "MSG/phone_number_rule"},
        {T::PhoneRegister, "1", ""},
        {T::PhoneRegister, "1391234567812345", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetAccountInputForm::BrokenRule(c.type, c.text), c.broken)
            << static_cast<int>(c.type) << c.text;
    }
    // The text would pass as a login name, so the exception has to come from the unknown type.
    EXPECT_THROW(NetAccountInputForm::BrokenRule(static_cast<T>(7), "abcde"), std::invalid_argument);
}

TEST(LoginKeeper, PhoneNumbersAndSortOrders) {
    EXPECT_TRUE(NetworkManager::IsPhoneNumber("13912345678"));
    EXPECT_TRUE(NetworkManager::IsPhoneNumber("17712345678"));
    // Eleven digits are not enough: the prefix 147 is refused while 139 and 177 are taken.
    EXPECT_FALSE(NetworkManager::IsPhoneNumber("14712345678"));
    EXPECT_FALSE(NetworkManager::IsPhoneNumber("1391234567a"));
    using S = MapSearchSortOrder;
    // Index 7 lies past the last order and falls back to Trend, the same as index 0.
    const std::pair<int, S> cases[] = {{0, S::Trend},     {1, S::Latest},        {2, S::PlayCount},
                                       {3, S::LikeCount}, {4, S::BookmarkCount}, {5, S::DiffUp},
                                       {6, S::DiffDown},  {7, S::Trend}};
    for (const auto& [index, order] : cases)
        EXPECT_EQ(NetworkManager::GetMapSortOrderByIndex(index), order) << index;
}

class AccountScreens : public ServiceTest {
  protected:
    // Tests compare shown texts, so each one starts in English, set before the screens are brought
    // up.
    void SetUp() override {
        ServiceTest::SetUp();
        engine::Localization::SetLanguage("en");
        OnlineScreens(true);
    }
    void TearDown() override {
        // The language is static, so without this reset a test that switched to "zh" would leave
        // it to the next one.
        engine::Localization::Reset();
        ServiceTest::TearDown();
    }
    // Needs a live panel: the instance pointer is dereferenced unchecked.
    static NetworkLoginPanel& Login() { return *NetworkLoginPanel::_inst; }
    void Click(engine::ui::Button* button) {
        // A failed assertion leaves only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(button);
        // Goes through the event system instead of calling the handler, so the button's own wiring
        // is exercised as well.
        engine::EventSystem::ExecutePointerClick(button->gameObject());
        Frames(1);
    }
    void OpenLogin() {
        NetworkLoginPanel::ShowView(false);
        Frames(1);
    }
    void TypeLogin(const std::string& account, const std::string& password) {
        OpenLogin();
        Login().accountLoginUI->accountInput->inputAccount->SetText(account);
        Login().accountLoginUI->passwordInput->inputPassword->SetText(password);
        // This frame lets the form apply its rules, so callers can read the button and the balloon
        // straight away.
        Frames(1);
    }
    // Waits until the request is no longer pending and the message view is up, both in the same
    // poll. The result is false if that does not come about, so callers assert it.
    bool WaitMessage() {
        return RunUntil([] {
            return !NetworkMessagePanel::Waiting &&
                   engine::Views::IsVisible("General", NetworkMessagePanel::kViewName);
        });
    }
};

TEST_F(AccountScreens, LoginByThePanelThenTokenLoginInTheNextTitle) {
    RegisterAndLogin("player9", "password9", "Nine");
    // Without this the panel login below would prove nothing, as the player would still be logged
    // in from the setup.
    TamselGame::user.Logout();
    TypeLogin("player9", "password9");
    Click(Login().accountLoginUI->loginButton.Get());
    // The nickname comes with the service's answer, so waiting for it covers the whole round trip
    // and not just the click.
    ASSERT_TRUE(RunUntil([] { return NetworkManager::CurrentUserInfo.nickName == "Nine"; }));
    EXPECT_TRUE(NetworkManager::IsLogin());
    EXPECT_FALSE(NetworkLoginPanel::IsVisible());
    EXPECT_FALSE(UserModule::Token().empty());

    // A later start: the stored token logs in again on the keeper's first frame.
    TamselGame::user.CurrentUserInfo.reset();
    // Both copies of the user are emptied while the token stays. Otherwise the wait below would
    // find the old "Nine" at once and pass without a second login.
    NetworkManager::CurrentUserInfo = {};
    engine::GameObject::Create("Keeper")->AddComponent<NetworkManager>();
    ASSERT_TRUE(RunUntil([] { return NetworkManager::CurrentUserInfo.nickName == "Nine"; }));
    EXPECT_TRUE(NetworkManager::IsLogin());
}

TEST_F(AccountScreens, LoginButtonFollowsTheNameRuleAndAnEmptyPasswordIsRefused) {
    // Three characters break the length rule, so the button is off and the balloon explains why.
    TypeLogin("abc", "");
    EXPECT_FALSE(Login().accountLoginUI->loginButton->interactable);
    EXPECT_TRUE(Login().accountLoginUI->accountInput->balloon->activeSelf());
    TypeLogin("abcdef", "");
    // A missing password does not switch the button off; it is reported on the click instead.
    EXPECT_TRUE(Login().accountLoginUI->loginButton->interactable);
    Click(Login().accountLoginUI->loginButton.Get());
    EXPECT_EQ(NetworkMessagePanel::Text, TermText::Resolve("MSG/please_input_password"));
    // The refusal happens without a login at the service: no token was issued.
    EXPECT_EQ(service.CountRows("tokens"), 0);
}

TEST_F(AccountScreens, FailuresShowTheTextOfThePlayersLanguage) {
    // Only player8 is registered here, so nobody99 below is a name the service does not know.
    RegisterAndLogin("player8", "password8");
    TamselGame::user.Logout();
    struct Case {
        const char* language;
        const char* account;
        const char* password;
        const char* shown;  // what the message label reads
    };
    const Case cases[] = {
        {"en", "player8", "wrongpass", "Wrong password."},
        {"zh", "player8", "wrongpass", "密码错误"},
        {"en", "nobody99", "password8", "The account does not exist or is blocked."},
        {"zh", "nobody99", "password8", "账号不存在或已封禁"},
    };
    for (const auto& c : cases) {
        // Switched before the request, so that the failure is put into words in the language under
        // test.
        engine::Localization::SetLanguage(c.language);
        TypeLogin(c.account, c.password);
        Click(Login().accountLoginUI->loginButton.Get());
        ASSERT_TRUE(WaitMessage()) << c.account;
        EXPECT_EQ(NetworkMessagePanel::_inst->msgLabel->text, c.shown) << c.language << " " << c.account;
        EXPECT_EQ(NetworkMessagePanel::_inst->msgTitle->text, TermText::Resolve("MSG/request_failed"));
    }
    // No answer at all: the panel's own text, not a transport message.
    engine::Localization::SetLanguage("en");
    // The lambda is called on the spot to fill the fault field by field. It is tied to the login
    // route and cuts the connection, so the client gets no return code to look up.
    service.AddFault([] {
        standin::Fault f;
        f.route = "playerLogin";
        f.cut = true;
        return f;
    }());
    TypeLogin("player8", "password8");
    Click(Login().accountLoginUI->loginButton.Get());
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(NetworkMessagePanel::Text, TermText::Resolve("MSG/login_failed"));
}

TEST_F(AccountScreens, ExpiredLoginShowsTheTableTextOr720WhenTheSceneDropsIt) {
    engine::Localization::SetLanguage("zh");
    NetworkMessagePanel::ShowErrorCode("720", "token expired");
    EXPECT_EQ(NetworkMessagePanel::Text, "身份已过期，请重新登录");
    // Clearing the list alone is not enough: texts are found through a lookup built from it, so it
    // has to be rebuilt for the entry to disappear.
    NetworkManager::Inst->returnCodeTextEntries.clear();
    NetworkManager::Inst->RebuildLookup();
    NetworkMessagePanel::ShowErrorCode("720", "token expired");
    // The code is shown in place of the missing text; the service's own "token expired" does not
    // reach the player.
    EXPECT_EQ(NetworkMessagePanel::Text, "未知返回代码 720");
    // An empty code stands for no answer from the service. The transport's message is replaced by
    // a term.
    NetworkMessagePanel::ShowErrorCode("", "Couldn't connect to server");
    EXPECT_EQ(NetworkMessagePanel::Text, TermText::Resolve(NetworkMessagePanel::kNoAnswerTerm));
}

TEST_F(AccountScreens, StatisticsThatCannotBeFetchedUndoTheLogin) {
    RegisterAndLogin("player7", "password7");
    TamselGame::user.Logout();
    standin::Fault f;
    f.route = "selUserMsgByToken";
    f.status = 500;
    // Added after the setup login, so it is left for the login made through the panel.
    service.AddFault(f);
    TypeLogin("player7", "password7");
    Click(Login().accountLoginUI->loginButton.Get());
    ASSERT_TRUE(RunUntil(
        [] { return NetworkMessagePanel::Text == TermText::Resolve("MSG/cannot_acquire_account_info"); }));
    // The login itself was accepted, yet without statistics the player must not stay half logged
    // in: both the state and the stored token have to be gone.
    EXPECT_FALSE(NetworkManager::IsLogin());
    EXPECT_TRUE(UserModule::Token().empty());
}

TEST_F(AccountScreens, RegisterByNameConfirmsThenLogsInAndRenames) {
    OpenLogin();
    NetworkLoginPanel::GoRegister();
    Frames(1);
    auto& reg = *Login().netRegisterUI->netAccountRegisterUI;
    reg.accountInput->inputAccount->SetText("newbie1");
    reg.passwordInput->inputPassword->SetText("password1");
    // Differs from the password in its last digit, which must keep the button off and show the tip
    // until it is corrected below.
    reg.confirmPasswordInput->inputConfirmPassword->SetText("password2");
    reg.inputNickname->inputNickname->SetText("Newbie");
    Frames(1);
    EXPECT_FALSE(reg.registerButton->interactable);
    EXPECT_TRUE(reg.confirmPasswordInput->text_Tips->gameObject()->activeSelf());
    reg.confirmPasswordInput->inputConfirmPassword->SetText("password1");
    Frames(1);
    ASSERT_TRUE(reg.registerButton->interactable);
    Click(reg.registerButton.Get());
    ASSERT_TRUE(RunUntil([] { return RegisterOkPanel::IsVisible(); }));
    Frames(130);  // the confirmation hides itself after two seconds
    EXPECT_FALSE(RegisterOkPanel::IsVisible());
    // Once the confirmation has gone, the player is back at the login form and not logged in yet.
    EXPECT_TRUE(Login().loginUI->activeSelf());

    TypeLogin("newbie1", "password1");
    Click(Login().accountLoginUI->loginButton.Get());
    ASSERT_TRUE(RunUntil([] { return NetworkManager::CurrentUserInfo.nickName == "Newbie"; }));
    AccountManagePanel::ShowView(false);
    // The log line is the sign that the first statistics have arrived. Its count has to be exactly
    // one here, since the wait after the rename looks for the second.
    ASSERT_TRUE(RunUntil([&] { return log.Count("account statistics fetched") == 1; }));
    EXPECT_EQ(AccountManagePanel::_inst->accountName->text, "Newbie");
    // Shown again, the panel asks for its statistics; this answer, read before the rename below,
    // comes after it and must not bring the old name back.
    AccountManagePanel::HideView(false);
    service.AddFault([] {
        standin::Fault f;
        f.route = "selUserMsgByToken";
        // Holds the answer back long enough for the rename to be typed and confirmed first; the
        // body still carries the old nickname.
        f.delayMs = 400;
        f.status = 200;
        f.body = R"({"code":"200","message":"","data":{"data":{"nickName":"Newbie","uploadCount":0}}})";
        return f;
    }());
    AccountManagePanel::ShowView(false);
    ChangeNicknamePanel::ShowView(false);
    Frames(1);
    // Looked up after a frame has passed since ShowView; the pointer is used unchecked, so the
    // dialog must exist by now.
    auto* dialog =
        engine::GameObject::Find(ChangeNicknamePanel::kViewName)->GetComponent<ChangeNicknamePanel>();
    Frames(1);
    EXPECT_FALSE(dialog->confirmButton->interactable);  // empty
    dialog->nicknameInput->inputNickname->SetText("Renamed");
    Frames(1);
    Click(dialog->confirmButton.Get());
    // Both conditions are needed. Waiting for the rename message alone could end before the late
    // answer arrives, and the checks below would then miss an overwritten name.
    ASSERT_TRUE(RunUntil([&] {
        return NetworkMessagePanel::Text == TermText::Resolve("MSG/nickname_changed") &&
               log.Count("account statistics fetched") == 2;
    }));
    EXPECT_EQ(AccountManagePanel::_inst->accountName->text, "Renamed");
    // The nickname is kept in the keeper and in the user module as well as on the label, and all
    // three have to agree.
    EXPECT_EQ(NetworkManager::CurrentUserInfo.nickName, "Renamed");
    EXPECT_EQ(TamselGame::user.CurrentUserInfo->nickName, "Renamed");

    Click(engine::GameObject::Find("Logout")->GetComponent<engine::ui::Button>());
    EXPECT_FALSE(NetworkManager::IsLogin());
    EXPECT_FALSE(AccountManagePanel::IsVisible());
}

TEST_F(AccountScreens, RegisterByPhoneWithTheSmsButtonCountdown) {
    OpenLogin();
    NetworkLoginPanel::GoRegister();
    Frames(1);  // the tabs open on the account tab on their first frame
    Login().netRegisterUI->GoPhoneRegister();
    Frames(1);
    auto& reg = *Login().netRegisterUI->netPhoneRegisterUI;
    reg.phoneInput->inputAccount->SetText("13812345678");
    Frames(1);
    ASSERT_TRUE(reg.captchaButton->buttonGetCaptcha->interactable);
    Click(reg.captchaButton->buttonGetCaptcha.Get());
    // The countdown begins after the service has accepted the request, not on the click, so this
    // needs a wait.
    ASSERT_TRUE(RunUntil([&] { return reg.captchaButton->_gettingCaptcha; }));
    // Locked while the countdown runs, which blocks a second request for a code.
    EXPECT_FALSE(reg.captchaButton->buttonGetCaptcha->interactable);
    EXPECT_NE(reg.captchaButton->textCaptcha->text.find("60"), std::string::npos);
    const auto code = service.LastSmsCode("13812345678");
    // Stops here when no code was issued, because the next line dereferences it.
    ASSERT_TRUE(code);
    reg.captchaInput->inputCaptcha->SetText(*code);
    reg.passwordInput->inputPassword->SetText("password1");
    reg.confirmPasswordInput->inputConfirmPassword->SetText("password1");
    reg.nicknameInput->inputNickname->SetText("Caller");
    Frames(1);
    ASSERT_TRUE(reg.registerButton->interactable);
    Click(reg.registerButton.Get());
    ASSERT_TRUE(WaitMessage());
    EXPECT_NE(NetworkMessagePanel::Text.find("13812345678"), std::string::npos);
    EXPECT_TRUE(Login().loginUI->activeSelf());
    // Exactly one row: the registration went through and was not stored twice.
    EXPECT_EQ(service.CountRows("users"), 1);
}

}  // namespace
}  // namespace TamselPuzzle
