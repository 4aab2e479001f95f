/*
 * Collects a name and an identity number, has a web service check them, and passes the outcome to
 * AntiAddictionSystem. OnConfirm, or Internal_RequestRegister from outside, leads to
 * StartRequestRegister, which runs the Verify coroutine: it shows the loading state, waits for the
 * reply, parses it, then either registers and closes or reports a message and leaves the window
 * open for another try. The loading object's active flag is the shared busy state that blocks a
 * second confirm. Input mistakes appear in the window's own error line, service outcomes on the
 * message board.
 */
#include "platform/antiaddiction/AddictionRegisterWindow.h"

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiMessageBoard.h"
#include "platform/antiaddiction/AntiServerQuery.h"
#include "platform/antiaddiction/AntiSetting.h"
#include "platform/antiaddiction/AntiWindowLayout.h"
#include "ui/PanelLayout.h"

namespace OrvelGame::AntiAddiction {

namespace {
using Board = AntiMessageBoard::MessageBoardType;

void Message(const std::string& term, Board type) {
    AntiMessageBoard::ShowMessage(AntiWindowLayout::Term(term), type);
}

// Clears whatever text is in the error line when the time is up, not just the message that started
// it. ShowError therefore has to stop the previous timer.
engine::Routine ClearErrorLater(AddictionRegisterWindow* window) {
    co_await engine::Seconds(AddictionRegisterWindow::kErrorSeconds);
    if (window->errorText) window->errorText->text.clear();
}

// The query carries the name and the number: neither the address nor the answer reaches the log.
engine::Routine Verify(AddictionRegisterWindow* window, std::string name, std::string number,
                       std::string ai) {
    // The strings are parameters by value, so the coroutine owns its copies across the wait and
    // the caller's may be gone by then.
    window->SetLoading(true);
    // An empty optional means no reply yet. Callback and coroutine share ownership, so a reply
    // that comes after the coroutine has ended still writes to live memory.
    auto answer = std::make_shared<std::optional<AntiServerQuery::Result>>();
    AntiServerQuery::Get(AntiSetting::Instance().isRealIdUrl,
                         {{"cardNo", number},
                          {"realName", name},
                          {"projectName", AntiSetting::Instance().projectName},
                          {"ai", ai}},
                         [answer](const AntiServerQuery::Result& r) { *answer = r; });
    // A named predicate: a lambda made inside the co_await expression is released twice by the compiler.
    std::function<bool()> answered = [answer] { return answer->has_value(); };
    co_await engine::Until(answered);
    // Done before any of the exits below, so a failed or refused check gives the inputs back to
    // the player.
    window->SetLoading(false);
    const AntiServerQuery::Result& r = **answer;
    if (!r.ok || r.body.empty()) {
        Message("Anti/msg_request_error", Board::Error);
        co_return;
    }
    // A reply that is no JSON object is reported like a failed request.
    const auto result = AddictionRegisterWindow::RealNameResult::Parse(r.body);
    if (!result) {
        Message("Anti/msg_request_error", Board::Error);
        co_return;
    }
    // Both signs of success are needed. A reply of {"result":"1"} without isok parses with isok
    // false and ends in the refused branch; {"result":1,"isok":true} passes, because Parse turns
    // the number into "1".
    if (result->result == "1" && result->isok) {
        // Registers with the idcard text from the reply, not with the number that was typed.
        AntiAddictionSystem::Instance()->Internal_RegisterSuccess(result->idcard);
        AntiGUIControl::CloseWindow(window->screenName);
    } else if (result->result == "3") {
        Message("Anti/msg_verify_pending", Board::Error);
    } else {
        Message("Anti/msg_verify_refused", Board::Error);
    }
}
}  // namespace

std::optional<AddictionRegisterWindow::RealNameResult> AddictionRegisterWindow::RealNameResult::Parse(
    const std::string& body) {
    // The false argument turns exceptions off: malformed text gives a discarded value, tested on
    // the next line.
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    RealNameResult out;
    // Copies a string as it is and a number as its JSON text, so 3 becomes "3" but 1.0 becomes
    // "1.0", which does not equal "1". A missing key or another type leaves the field empty.
    auto text = [&](const char* key, std::string& into) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_string())
            into = it->get<std::string>();
        else if (it->is_number())
            into = it->dump();
    };
    text("result", out.result);
    text("realname", out.realname);
    text("idcard", out.idcard);
    text("error_code", out.error_code);
    text("reason", out.reason);
    auto ok = j.find("isok");
    // Only a real JSON true counts; 1 or "true" reads as false. The end test comes first because
    // the iterator must not be dereferenced when the key is absent.
    out.isok = ok != j.end() && ok->is_boolean() && ok->get<bool>();
    return out;
}

void AddictionRegisterWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {});
}

bool AddictionRegisterWindow::IsOpen() {
    return AntiGUIControl::IsWindowShow(WINDOW_NAME);
}

// Entry for callers without a window pointer. The request is dropped silently if the window does
// not exist, is of another type or is not open; dynamic_cast passes a null pointer through as
// null.
void AddictionRegisterWindow::Internal_RequestRegister(const std::string& cardName,
                                                       const std::string& cardNum, const std::string& ai) {
    AntiWindow* w = AntiGUIControl::GetWindow(WINDOW_NAME);
    auto* window = dynamic_cast<AddictionRegisterWindow*>(w);
    if (window && window->isOpened) window->StartRequestRegister(cardName, cardNum, ai);
}

void AddictionRegisterWindow::StartRequestRegister(const std::string& cardName, const std::string& cardNum,
                                                   const std::string& ai) {
    request_ = StartRoutine(Verify(this, cardName, cardNum, ai));
}

void AddictionRegisterWindow::OnStart() {
    if (errorText) errorText->text.clear();
}

// Clears a loading state left from an earlier showing, which would otherwise keep the inputs dead
// and make OnConfirm return at once.
void AddictionRegisterWindow::OnShowIng(const Args&) {
    SetLoading(false);
}

// There is no separate busy flag: the loading object's own active state is the answer, and without
// that object the window counts as idle.
bool AddictionRegisterWindow::IsLoading() const {
    return loading && loading->activeSelf();
}

// Shows the loading text and disables the inputs together. The canvas group covers the fields and
// all three buttons, so quitting and guest play are blocked during a check too.
void AddictionRegisterWindow::SetLoading(bool isLoading) {
    if (loading) loading->SetActive(isLoading);
    if (canvasGroup) canvasGroup->interactable = !isLoading;
}

void AddictionRegisterWindow::ShowError(const std::string& text) {
    if (errorText) errorText->text = text;
    // Without this stop, a message shown 1.5 seconds after another would vanish after half a
    // second, when the first 2-second timer ran out.
    StopRoutine(clearError_);
    clearError_ = StartRoutine(ClearErrorLater(this));
}

// Tests only for empty fields, the name first, so with both empty just the name error shows.
// Anything else is left to the service.
void AddictionRegisterWindow::OnConfirm() {
    if (IsLoading()) return;
    const std::string name = nameInputField ? nameInputField->text() : std::string();
    const std::string number = idInputField ? idInputField->text() : std::string();
    if (name.empty()) {
        ShowError(AntiWindowLayout::Term("Anti/error_name_empty"));
    } else if (number.empty()) {
        ShowError(AntiWindowLayout::Term("Anti/error_id_empty"));
    } else {
        // The typed number also serves as the ai value of the query.
        StartRequestRegister(name, number, number);
    }
}

void AddictionRegisterWindow::OnCancel() {
    engine::Log::Info("关闭游戏");
    AntiGUIControl::CloseWindow(screenName);
    AntiAddictionSystem::QuitGame();
}

// Sends no query; the guest registration is reported straight after the close.
void AddictionRegisterWindow::OnGuest() {
    AntiGUIControl::CloseWindow(screenName);
    AntiAddictionSystem::Instance()->Internal_RegisterGuestSuccess(false);
}

engine::GameObject* AddictionRegisterWindow::BuildTemplate(engine::GameObject* parent) {
    auto frame = AntiWindowLayout::MakeFrame(parent, RESOURCE_NAME, "Anti/register_title", {1000.f, 700.f});
    auto* window = frame.root->AddComponent<AddictionRegisterWindow>();
    window->child = frame.panel;
    // A container of its own for the fields and buttons, so that one canvas group can disable them
    // all. The error and loading texts go under the panel instead and stay outside that group.
    auto* inputs = TamselPuzzle::PanelLayout::Cover(frame.panel, "Inputs");
    window->canvasGroup = inputs->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* hint =
        AntiWindowLayout::MakeText(inputs->gameObject(), "Hint", AntiWindowLayout::Term("Anti/register_hint"),
                                   {0.5f, 1.f}, {0.f, -100.f}, {900.f, 90.f}, 26.f);
    hint->alignment = engine::ui::TextAnchor::MiddleCenter;
    window->nameInputField =
        AntiWindowLayout::MakeField(inputs->gameObject(), "NameInput", "Anti/register_name", {0.f, 100.f});
    window->idInputField =
        AntiWindowLayout::MakeField(inputs->gameObject(), "IdInput", "Anti/register_id", {0.f, 10.f});
    auto* confirm = AntiWindowLayout::MakeButton(inputs->gameObject(), "ConfirmButton", "Anti/button_submit",
                                                 {0.5f, 0.f}, {0.f, 150.f}, {300.f, 80.f});
    confirm->onClick.AddListener([window] { window->OnConfirm(); });
    window->confirmBtn = confirm;
    auto* cancel = AntiWindowLayout::MakeButton(inputs->gameObject(), "CancelButton", "Anti/button_quit",
                                                {0.5f, 0.f}, {-330.f, 40.f}, {260.f, 72.f});
    cancel->onClick.AddListener([window] { window->OnCancel(); });
    window->cancelBtn = cancel;
    auto* guest = AntiWindowLayout::MakeButton(inputs->gameObject(), "GuestButton", "Anti/button_guest",
                                               {0.5f, 0.f}, {330.f, 40.f}, {260.f, 72.f});
    // The setting is read once, while building; changing it later does not show or hide the button
    // of a window already built.
    guest->gameObject()->SetActive(AntiSetting::Instance().supportGuest);
    guest->onClick.AddListener([window] { window->OnGuest(); });
    window->guestBtn = guest;
    window->errorText =
        AntiWindowLayout::MakeText(frame.panel, "Error", "", {0.5f, 0.5f}, {0.f, -60.f}, {900.f, 50.f}, 28.f);
    window->errorText->color = {0.8f, 0.1f, 0.1f, 1.f};
    auto* loading =
        AntiWindowLayout::MakeText(frame.panel, "Loading", AntiWindowLayout::Term("Anti/register_loading"),
                                   {0.5f, 0.5f}, {0.f, -60.f}, {900.f, 50.f}, 28.f);
    window->loading = loading->gameObject();
    // Starts inactive, since an active loading object would make IsLoading true and block the
    // first confirm.
    loading->gameObject()->SetActive(false);
    return frame.root;
}

}  // namespace OrvelGame::AntiAddiction
