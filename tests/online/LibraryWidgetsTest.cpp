// The client library's own account widgets: field rules, mode panels and the SMS button, against the
// stand-in service.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "online/AccountInputForm.h"
#include "online/CaptchaButtonForm.h"
#include "online/ConfirmPasswordInputForm.h"
#include "online/NicknameInputForm.h"
#include "online/PasswordInputForm.h"
#include "online/UI_AccountLogin.h"
#include "online/UI_AccountRegister.h"
#include "online/UI_LoginBack.h"

namespace TamselPuzzle {
namespace {

// Builds the account widgets by hand, without a scene, and checks their rules and their requests.
// Make puts a form, its input field and its tips text on one new object; a test then sets texts
// and calls the form directly or lets a panel read it. The first test needs no account, while the
// second registers one and logs out, so that the panel itself has to do the login. Panels notice
// changed fields only while frames run, so the tests run some between typing and checking.
class LibraryWidgets : public ServiceTest {
  protected:
    // Each form has its own name for its input field, so the caller passes a function that returns
    // it. It must return a reference, as Make assigns the new field through it, and the lambda
    // must capture nothing to convert to a plain function pointer. The tips text is set as well
    // because CheckToTips writes to it.
    template <typename Form>
    Form* Make(engine::Ref<engine::ui::InputField>& (*field)(Form&)) {
        auto* go = engine::GameObject::Create("Field");
        auto* f = go->AddComponent<engine::ui::InputField>();
        auto* form = go->AddComponent<Form>();
        field(*form) = f;
        form->text_Tips = go->AddComponent<engine::ui::Text>();
        return form;
    }
    static void Set(engine::Ref<engine::ui::InputField>& f, const std::string& text) { f->SetText(text); }
};

TEST_F(LibraryWidgets, LengthRulesAndTheRepetition) {
    auto* password = Make<PasswordInputForm>([](PasswordInputForm & f) -> auto& { return f.input_Password; });
    auto* account = Make<AccountInputForm>([](AccountInputForm & f) -> auto& { return f.input_Account; });
    auto* nick = Make<NicknameInputForm>([](NicknameInputForm & f) -> auto& { return f.inputNickname; });
    struct Case {
        InputFormBase* form;
        engine::Ref<engine::ui::InputField>* field;
        std::string text;
        bool valid;
    };
    // Each limit is tested on both sides: passwords take 8 to 12 characters and accounts 5 to 16.
    // Nicknames are counted in characters, not bytes: the refused one has 4 characters but 12
    // bytes in UTF-8, so a count of bytes would let it pass a minimum of 5.
    const std::vector<Case> cases = {
        {password, &password->input_Password, "1234567", false},
        {password, &password->input_Password, "12345678", true},
        {password, &password->input_Password, std::string(12, 'x'), true},
        {password, &password->input_Password, std::string(13, 'x'), false},
        {account, &account->input_Account, "abcd", false},
        {account, &account->input_Account, "abcde", true},
        {account, &account->input_Account, std::string(16, 'a'), true},
        {account, &account->input_Account, std::string(17, 'a'), false},
        {nick, &nick->inputNickname, "名字五个字", true},
        {nick, &nick->inputNickname, "四个字的", false},
    };
    for (const auto& c : cases) {
        Set(*c.field, c.text);
        EXPECT_EQ(c.form->CheckToTips(), c.valid) << c.text;
        // The tip must be empty exactly when the text is valid. As the cases share their forms, a
        // valid text also has to clear the tip left by the one before.
        EXPECT_EQ(c.form->text_Tips->text.empty(), c.valid) << c.text;
    }
    auto* confirm = Make<ConfirmPasswordInputForm>(
        [](ConfirmPasswordInputForm & f) -> auto& { return f.input_ConfirmPassword; });
    confirm->passwordInput = password;
    // Five characters are too few for a password, so the differing repetition is not reported yet;
    // the password field already shows its own tip.
    Set(password->input_Password, "short");
    Set(confirm->input_ConfirmPassword, "other");
    EXPECT_TRUE(confirm->CheckInput()) << "an invalid password is not compared";
    // Now the password is valid, so the repetition is compared and "other" is refused.
    Set(password->input_Password, "password1");
    EXPECT_FALSE(confirm->CheckInput());
    Set(confirm->input_ConfirmPassword, "password1");
    EXPECT_TRUE(confirm->CheckInput());
}

TEST_F(LibraryWidgets, ModePanelSubmitsItsOnlyModeAndTheSmsButtonCountsDown) {
    RegisterAndLogin("libuser1", "password1");
    // Registering also logged the user in. After the logout, only the login made by the panel can
    // fill CurrentUserInfo again.
    TamselGame::user.Logout();
    auto* panelGo = engine::GameObject::Create("Login Back");
    auto* modeGo = engine::GameObject::Create("Account Login", panelGo->transform());
    auto* mode = modeGo->AddComponent<UI_AccountLogin>();
    mode->tipsText = modeGo->AddComponent<engine::ui::Text>();
    mode->accountInput =
        Make<AccountLoginInputForm>([](AccountLoginInputForm & f) -> auto& { return f.input_Account; });
    mode->passwordInput =
        Make<PasswordInputForm>([](PasswordInputForm & f) -> auto& { return f.input_Password; });
    auto* panel = panelGo->AddComponent<UI_LoginBack>();
    // The modes have to be in place before the first frames, in which the panel picks mode 0 and
    // updates its button.
    panel->modeArr = {mode};
    panel->button_Action = panelGo->AddComponent<engine::ui::Button>();
    Frames(2);
    EXPECT_EQ(panel->currentLoginIndex, 0);
    // Both fields are still empty, so there is nothing valid to submit.
    EXPECT_FALSE(panel->button_Action->interactable);
    panel->SwitchMode(false);
    EXPECT_TRUE(modeGo->activeSelf()) << "one mode keeps showing";
    mode->accountInput->input_Account->SetText("libuser1");
    mode->passwordInput->input_Password->SetText("password1");
    // The panel needs a frame to see the new texts and enable the button.
    Frames(1);
    ASSERT_TRUE(panel->button_Action->interactable);
    panel->ActionToUrl();
    ASSERT_TRUE(RunUntil([] { return TamselGame::user.CurrentUserInfo.has_value(); }));
    EXPECT_NE(mode->tipsText->text.find("standin"), std::string::npos);

    auto* phone = Make<PhoneInputForm>([](PhoneInputForm & f) -> auto& { return f.input_Phone; });
    auto* buttonGo = engine::GameObject::Create("Captcha");
    auto* button = buttonGo->AddComponent<CaptchaButtonForm>();
    button->button_GetCaptcha = buttonGo->AddComponent<engine::ui::Button>();
    button->text_Captcha = buttonGo->AddComponent<engine::ui::Text>();
    // Tells the button which form holds the phone number that the code goes to.
    button->relationInputForm = phone;
    phone->input_Phone->SetText("13712345678");
    button->UrlToGetCaptcha();
    // While gettingCaptcha is set, the button stays off, so a second code cannot be requested
    // during the countdown.
    ASSERT_TRUE(RunUntil([&] { return button->gettingCaptcha; }));
    EXPECT_FALSE(button->button_GetCaptcha->interactable);
    EXPECT_TRUE(service.LastSmsCode("13712345678"));
}

}  // namespace
}  // namespace TamselPuzzle
