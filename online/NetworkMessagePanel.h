// The network message panel ("General"/"Network Message Panel"). Stand-in: keeps the title and text
// and shows the registered view; the panel's layout comes with the online services.
#pragma once

#include <string>

namespace TamselPuzzle {

class NetworkMessagePanel {
  public:
    static constexpr const char* kViewName = "Network Message Panel";

    static void ShowErrorMsg(const std::string& msg);
    // The text the code maps to; the service's message while no code table exists.
    static void ShowErrorCode(const std::string& code, const std::string& message);
    static void Hide();
    // The wait board with the localised term.
    static void Wait(const std::string& msg);
    static inline bool Waiting = false;

    static inline std::string Title;
    static inline std::string Text;
};

}  // namespace TamselPuzzle
