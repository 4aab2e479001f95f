// The network message panel (stand-in).
#include "online/NetworkMessagePanel.h"

#include "engine/data/Localization.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

void NetworkMessagePanel::ShowErrorMsg(const std::string& msg) {
    Waiting = false;
    Title = engine::Localization::Get("MSG/request_failed");
    Text = engine::Localization::TryGet(msg).value_or(msg);
    engine::Views::Show("General", kViewName, false);
}

void NetworkMessagePanel::ShowErrorCode(const std::string&, const std::string& message) {
    ShowErrorMsg(message);
}

void NetworkMessagePanel::Wait(const std::string& msg) {
    Waiting = true;
    Title.clear();
    Text = engine::Localization::TryGet(msg).value_or(msg);
    engine::Views::Show("General", kViewName, false);
}

void NetworkMessagePanel::Hide() {
    Waiting = false;
    engine::Views::Hide("General", kViewName, false);
}

}  // namespace TamselPuzzle
