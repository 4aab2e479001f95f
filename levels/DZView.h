// [flow] Interim: the login button view until the UI coordination lands.
#pragma once

#include "engine/ui/Views.h"

namespace TamselPuzzle {

class DZView {
  public:
    static void Show_LoginButton_Panel(bool instantAction = false) {
        engine::Views::Show("General", "Net Account Button View", instantAction);
    }
    static void Hide_LoginButton_Panel(bool instantAction = false) {
        engine::Views::Hide("General", "Net Account Button View", instantAction);
    }
};

}  // namespace TamselPuzzle
