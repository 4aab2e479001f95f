// The login and registration panel and its layout.
#include "online/NetworkLoginPanel.h"

#include "engine/ui/Views.h"
#include "online/OnlineLayout.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
// Builds the login and registration panel in code and switches between its two pages. Build
// creates the dialog, adds the form components row by row, wires their Refs and button callbacks,
// and last binds the view so that showing it runs OnViewShow. GoLogin and GoRegister are static
// and reach the panel through _inst, which Awake sets and OnDestroy clears, so callers such as
// NetPhoneRegisterUI need no pointer to it.
constexpr glm::vec2 kTop{0.5f, 1.f};
constexpr glm::vec2 kFieldSize{420.f, 48.f};

// A row: a field at `y` below the top, its tip (or balloon) to the right.
engine::ui::InputField* Row(engine::GameObject* parent, const std::string& name,
                            const std::string& placeholder, float y, bool secret, engine::ui::Text** tip) {
    // The x offsets -110 and 250 are 360 apart, which is half of 420 plus half of 300, so a field
    // and a tip centred on them meet without overlapping.
    auto* field = OnlineLayout::Field(parent, name, placeholder, kTop, {-110.f, y}, kFieldSize, secret);
    auto* t = OnlineLayout::Term(parent, name + " Tip", "", kTop, {250.f, y}, {300.f, 48.f}, 18.f);
    t->color = {1.f, 0.55f, 0.45f, 1.f};
    // Starts inactive, because its text is still empty.
    t->gameObject()->SetActive(false);
    *tip = t;
    return field;
}

// Adds the form to the field's own object. Unlike TipRow it passes the tip on twice, as the
// balloon object and as its text, because the account form has a member for each. The type lets
// one class serve the login, account name and phone rows.
NetAccountInputForm* AccountRow(engine::GameObject* parent, const std::string& name,
                                const std::string& placeholder, float y, NetAccountInputType type) {
    engine::ui::Text* tip = nullptr;
    auto* field = Row(parent, name, placeholder, y, false, &tip);
    auto* form = field->gameObject()->AddComponent<NetAccountInputForm>();
    form->inputAccount = field;
    form->balloon = tip->gameObject();
    form->balloonText = tip;
    form->type = type;
    return form;
}

// Each form class names its input member differently, so the caller passes a pointer to that
// member. With &NetPasswordInputForm::inputPassword, the assignment through fieldMember sets
// inputPassword. A Form used here must also have a text_Tips member.
template <typename Form>
Form* TipRow(engine::GameObject* parent, const std::string& name, const std::string& placeholder, float y,
             bool secret, engine::Ref<engine::ui::InputField> Form::*fieldMember) {
    engine::ui::Text* tip = nullptr;
    auto* field = Row(parent, name, placeholder, y, secret, &tip);
    auto* form = field->gameObject()->AddComponent<Form>();
    form->*fieldMember = field;
    form->text_Tips = tip;
    return form;
}
}  // namespace

// Returns the panel component, which sits on the dialog's view object. The whole tree is built and
// the panel's Refs are set before the view is bound, so the show callback finds both pages ready.
NetworkLoginPanel* NetworkLoginPanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {1000.f, 700.f}, &frame);
    auto* panel = view->AddComponent<NetworkLoginPanel>();
    OnlineLayout::Button(frame, "Close", "MSG/close", {1.f, 1.f}, {-16.f, -16.f}, {120.f, 48.f}, [] {
        HideView(false);
        ModalOverlay::DisableBlocking();
    });

    // Login.
    engine::GameObject* login = PanelLayout::Cover(frame, "Login UI")->gameObject();
    OnlineLayout::Term(login, "Title", "MSG/login_title", kTop, {0.f, -30.f}, {600.f, 50.f}, 32.f);
    auto* loginUI = login->AddComponent<NetAccountLoginUI>();
    loginUI->accountInput =
        AccountRow(login, "Account Field", "MSG/account_or_phone", -120.f, NetAccountInputType::Login);
    loginUI->passwordInput = TipRow<NetPasswordInputForm>(login, "Password Field", "MSG/password", -190.f,
                                                          true, &NetPasswordInputForm::inputPassword);
    // The button callback holds a Ref and tests it, so a click does nothing once the login form is
    // gone. The other form buttons below follow the same pattern.
    engine::Ref<NetAccountLoginUI> loginRef(loginUI);
    loginUI->loginButton = OnlineLayout::Button(login, "Login Button", "MSG/login", kTop, {-110.f, -280.f},
                                                {200.f, 56.f}, [loginRef] {
                                                    if (loginRef) loginRef->OnClickAccountLogin();
                                                });
    OnlineLayout::Button(login, "Go Register", "MSG/go_register", kTop, {110.f, -280.f}, {200.f, 56.f},
                         [] { GoRegister(); });

    // Registration.
    engine::GameObject* reg = PanelLayout::Cover(frame, "Register UI")->gameObject();
    auto* regUI = reg->AddComponent<NetRegisterUI>();
    engine::Ref<NetRegisterUI> regRef(regUI);
    OnlineLayout::Button(reg, "Account Tab", "MSG/register_by_account", kTop, {-120.f, -30.f}, {220.f, 50.f},
                         [regRef] {
                             if (regRef) regRef->GoAccountRegister();
                         });
    OnlineLayout::Button(reg, "Phone Tab", "MSG/register_by_phone", kTop, {120.f, -30.f}, {220.f, 50.f},
                         [regRef] {
                             if (regRef) regRef->GoPhoneRegister();
                         });
    OnlineLayout::Button(reg, "Go Login", "MSG/go_login", {0.f, 1.f}, {16.f, -16.f}, {160.f, 48.f},
                         [] { GoLogin(); });

    // Rows step down by 70, from -110 to -320; with fields 48 high that leaves a gap of 22.
    engine::GameObject* accountTab = PanelLayout::Cover(reg, "Account Register")->gameObject();
    auto* accountReg = accountTab->AddComponent<NetAccountRegisterUI>();
    accountReg->accountInput = AccountRow(accountTab, "Account Field", "MSG/account_name", -110.f,
                                          NetAccountInputType::AccountRegister);
    accountReg->passwordInput = TipRow<NetPasswordInputForm>(
        accountTab, "Password Field", "MSG/password", -180.f, true, &NetPasswordInputForm::inputPassword);
    accountReg->confirmPasswordInput =
        TipRow<NetConfirmPasswordInputForm>(accountTab, "Confirm Field", "MSG/confirm_password", -250.f, true,
                                            &NetConfirmPasswordInputForm::inputConfirmPassword);
    // Ties the confirm row to the password row of the same tab, as each tab has its own pair. Both
    // rows must already exist here, since one is dereferenced and the other read.
    accountReg->confirmPasswordInput->passwordInput = accountReg->passwordInput.Get();
    accountReg->inputNickname = TipRow<NetNicknameInputForm>(
        accountTab, "Nickname Field", "MSG/nickname", -320.f, false, &NetNicknameInputForm::inputNickname);
    engine::Ref<NetAccountRegisterUI> accountRef(accountReg);
    accountReg->registerButton = OnlineLayout::Button(accountTab, "Register Button", "MSG/register", kTop,
                                                      {0.f, -410.f}, {220.f, 56.f}, [accountRef] {
                                                          if (accountRef) accountRef->OnClickRegister();
                                                      });

    engine::GameObject* phoneTab = PanelLayout::Cover(reg, "Phone Register")->gameObject();
    auto* phoneReg = phoneTab->AddComponent<NetPhoneRegisterUI>();
    phoneReg->phoneInput =
        AccountRow(phoneTab, "Phone Field", "MSG/phone_number", -110.f, NetAccountInputType::PhoneRegister);
    // This row is the one the account tab does not have. It takes -180, so the rows after it lie
    // 70 lower than their account tab counterparts and the register button moves from -410 to
    // -480.
    phoneReg->captchaInput = TipRow<NetCaptchaInputForm>(phoneTab, "Captcha Field", "MSG/sms_code", -180.f,
                                                         false, &NetCaptchaInputForm::inputCaptcha);
    phoneReg->passwordInput = TipRow<NetPasswordInputForm>(phoneTab, "Password Field", "MSG/password", -250.f,
                                                           true, &NetPasswordInputForm::inputPassword);
    phoneReg->confirmPasswordInput =
        TipRow<NetConfirmPasswordInputForm>(phoneTab, "Confirm Field", "MSG/confirm_password", -320.f, true,
                                            &NetConfirmPasswordInputForm::inputConfirmPassword);
    phoneReg->confirmPasswordInput->passwordInput = phoneReg->passwordInput.Get();
    phoneReg->nicknameInput = TipRow<NetNicknameInputForm>(phoneTab, "Nickname Field", "MSG/nickname", -390.f,
                                                           false, &NetNicknameInputForm::inputNickname);
    // The captcha component lives on a small holder object, apart from the visible button. It has
    // to be created first because the button's callback captures a Ref to it.
    auto* captchaGo =
        PanelLayout::Element(phoneTab, "Captcha Button Holder", kTop, {0.f, 0.f}, {1.f, 1.f})->gameObject();
    auto* captcha = captchaGo->AddComponent<NetCaptchaButtonForm>();
    engine::Ref<NetCaptchaButtonForm> captchaRef(captcha);
    captcha->buttonGetCaptcha = OnlineLayout::Button(phoneTab, "Captcha Button", "MSG/send_sms_code", kTop,
                                                     {250.f, -180.f}, {260.f, 48.f}, [captchaRef] {
                                                         if (captchaRef) captchaRef->UrlToGetCaptcha();
                                                     });
    // Takes the label from the button's first child, so this depends on OnlineLayout::Button
    // placing its Text there. A change to the child order would leave textCaptcha wrong or empty.
    captcha->textCaptcha = captcha->buttonGetCaptcha->gameObject()
                               ->transform()
                               ->GetChild(0)
                               ->gameObject()
                               ->GetComponent<engine::ui::Text>();
    // Hands over the same phone form that OnClickRegister reads, so both work on one number.
    captcha->phoneInputForm = phoneReg->phoneInput.Get();
    phoneReg->captchaButton = captcha;
    engine::Ref<NetPhoneRegisterUI> phoneRef(phoneReg);
    phoneReg->registerButton = OnlineLayout::Button(phoneTab, "Register Button", "MSG/register", kTop,
                                                    {0.f, -480.f}, {220.f, 56.f}, [phoneRef] {
                                                        if (phoneRef) phoneRef->OnClickRegister();
                                                    });

    regUI->accountUI = accountTab;
    regUI->phoneUI = phoneTab;
    regUI->netAccountRegisterUI = accountReg;
    regUI->netPhoneRegisterUI = phoneReg;
    panel->loginUI = login;
    panel->registerUI = reg;
    panel->accountLoginUI = loginUI;
    panel->netRegisterUI = regUI;
    // OnDestroy unbinds the view only when this is set, so a panel that did not come from Build
    // leaves the binding alone.
    panel->_bound = true;
    engine::Ref<NetworkLoginPanel> self(panel);
    PanelView::Bind(kViewName, view, [self] {
        if (self) self->OnViewShow();
    });
    return panel;
}

// When a newer panel has already taken over _inst, the old one returns early. Otherwise its
// destruction would clear the pointer and unbind the view that now belong to the newer panel.
void NetworkLoginPanel::OnDestroy() {
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

// Showing the panel starts on the login page, even if it was last left on registration, and resets
// the login form.
void NetworkLoginPanel::OnViewShow() {
    GoLogin();
    if (accountLoginUI) accountLoginUI->Init();
}

// Does nothing when no panel exists. Each page is tested on its own, so a missing one does not
// stop the other from switching.
void NetworkLoginPanel::GoLogin() {
    if (!_inst) return;
    if (_inst->loginUI) _inst->loginUI->SetActive(true);
    if (_inst->registerUI) _inst->registerUI->SetActive(false);
}

// Opening the page resets the forms of both tabs, so earlier input does not carry over.
// NetRegisterUI::Init does not switch tabs, so the tab chosen last stays chosen.
void NetworkLoginPanel::GoRegister() {
    if (!_inst) return;
    if (_inst->loginUI) _inst->loginUI->SetActive(false);
    if (_inst->registerUI) _inst->registerUI->SetActive(true);
    if (_inst->netRegisterUI) _inst->netRegisterUI->Init();
}

}  // namespace TamselPuzzle
