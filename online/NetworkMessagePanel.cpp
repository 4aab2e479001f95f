// The network message panel (stand-in).
#include "online/NetworkMessagePanel.h"

#include "engine/data/Localization.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

void NetworkMessagePanel::ShowErrorMsg(const std::string& msg) {
    Title = engine::Localization::Get("MSG/request_failed");
    Text = engine::Localization::TryGet(msg).value_or(msg);
    engine::Views::Show("General", kViewName, false);
}

void NetworkMessagePanel::ShowErrorCode(const std::string&, const std::string& message) {
    ShowErrorMsg(message);
}

void NetworkMessagePanel::Hide() {
    engine::Views::Hide("General", kViewName, false);
}

}  // namespace TamselPuzzle
