// The wait and message panel.
#include "online/NetworkMessagePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/data/Localization.h"
#include "engine/ui/Views.h"
#include "online/NetworkManager.h"
#include "online/OnlineLayout.h"
#include "online/TermText.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Runs the shared wait and message panel through static methods that all open it by way of _show.
// _show records the state in statics, shows the view and, if a panel exists, switches the boards
// and fills the labels. ShowErrorCode first picks the text for a service code. Hide clears Waiting
// but leaves Title and Text as they were.
NetworkMessagePanel* NetworkMessagePanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {620.f, 320.f}, &frame);
    auto* panel = view->AddComponent<NetworkMessagePanel>();
    engine::GameObject* msg = PanelLayout::Cover(frame, "Message Board")->gameObject();
    panel->msgTitle = OnlineLayout::Term(msg, "Title", "", {0.5f, 1.f}, {0.f, -24.f}, {560.f, 44.f}, 28.f);
    panel->msgLabel = OnlineLayout::Term(msg, "Message", "", {0.5f, 0.5f}, {0.f, 20.f}, {560.f, 120.f});
    OnlineLayout::Button(msg, "Close", "MSG/close", {0.5f, 0.f}, {0.f, 24.f}, {180.f, 56.f}, [] { Hide(); });
    engine::GameObject* wait = PanelLayout::Cover(frame, "Wait Board")->gameObject();
    panel->waitMsgLabel =
        OnlineLayout::Term(wait, "Wait Text", "", {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 80.f}, 26.f);
    panel->msgBoard = msg;
    panel->waitBoard = wait;
    panel->_bound = true;
    PanelView::Bind(kViewName, view);
    return panel;
}

void NetworkMessagePanel::OnDestroy() {
    // A replaced panel must not unbind the view of its successor.
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

void NetworkMessagePanel::_show(bool wait, const std::string& title, const std::string& text) {
    Waiting = wait;
    // The statics get resolved texts, while the labels below are given the unresolved term through
    // SetTerm.
    Title = TermText::Resolve(title);
    Text = TermText::Resolve(text);
    engine::Views::Show("General", kViewName, false);
    NetworkMessagePanel* p = _inst;
    if (!p) return;
    if (p->msgBoard) p->msgBoard->SetActive(!wait);
    if (p->waitBoard) p->waitBoard->SetActive(wait);
    if (wait) {
        OnlineLayout::SetTerm(p->waitMsgLabel.Get(), text);
    } else {
        OnlineLayout::SetTerm(p->msgTitle.Get(), title);
        OnlineLayout::SetTerm(p->msgLabel.Get(), text);
    }
}

void NetworkMessagePanel::Wait(const std::string& msg) {
    _show(true, "", msg);
}

void NetworkMessagePanel::WaitForSec(const std::string& msg, float sec) {
    Wait(msg);
    // The timed Hide runs as a routine on the panel, so without a panel none is started.
    if (!_inst) return;
    // The seconds are a parameter, not a capture. A coroutine copies its parameters into its
    // frame, but captures belong to the temporary lambda, which is gone when the routine resumes.
    _inst->StartRoutine([](float s) -> engine::Routine {
        co_await engine::Seconds(s);
        Hide();
    }(sec));
}

void NetworkMessagePanel::ShowErrorMsg(const std::string& msg) {
    _show(false, "MSG/request_failed", msg);
}

void NetworkMessagePanel::ShowMessage(const std::string& msg, const std::string& title) {
    _show(false, title, msg);
}

void NetworkMessagePanel::ShowErrorCode(const std::string& code, const std::string& response_message) {
    // The service gave no code: what came instead (a transport error, an HTTP body) is not for players.
    if (code.empty()) {
        ShowErrorMsg(kNoAnswerTerm);
        return;
    }
    // The later choices override the earlier ones. For code 700 the lookup text is empty, so the
    // service's message is taken; outside "zh" the term MSG/service_code_700 then replaces it if
    // it exists.
    std::string text = NetworkManager::GetReturnCodeText(code);
    if (text.empty()) text = response_message;
    // The service speaks Chinese; other languages show the code's own term when there is one.
    const std::string term = "MSG/service_code_" + code;
    if (engine::Localization::CurrentLanguage() != "zh" && engine::Localization::HasTerm(term)) text = term;
    ShowErrorMsg(text);
}

void NetworkMessagePanel::Hide() {
    Waiting = false;
    engine::Views::Hide("General", kViewName, false);
}

}  // namespace TamselPuzzle
