// The registration confirmation.
#include "online/RegisterOkPanel.h"

#include "engine/core/Routine.h"
#include "online/NetworkLoginPanel.h"
#include "online/OnlineLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Shows a fixed message after registration and moves on to the login by itself. Build binds the
// view's name to a callback that runs OnShow, which starts a routine that waits, hides the view
// and calls NetworkLoginPanel::GoLogin.
RegisterOkPanel* RegisterOkPanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {520.f, 200.f}, &frame);
    auto* panel = view->AddComponent<RegisterOkPanel>();
    OnlineLayout::Term(frame, "Text", "MSG/registered_go_login", {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 80.f},
                       28.f);
    panel->_bound = true;
    engine::Ref<RegisterOkPanel> self(panel);
    PanelView::Bind(kViewName, view, [self] {
        if (self) self->OnShow();
    });
    return panel;
}

void RegisterOkPanel::OnDestroy() {
    // Only a panel that Build has bound may release the name.
    if (_bound) PanelView::Unbind(kViewName);
}

void RegisterOkPanel::OnShow() {
    // The lambda must capture nothing: it is a temporary that dies with this statement, while the
    // coroutine runs on and would read lost captures.
    StartRoutine([]() -> engine::Routine {
        co_await engine::Seconds(2.f);
        HideView(false);
        NetworkLoginPanel::GoLogin();
    }());
}

}  // namespace TamselPuzzle
