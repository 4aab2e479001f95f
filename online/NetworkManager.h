// The login keeper's static state. Stand-in: the login state of the account module, and the one
// service module every screen sends through.
#pragma once

#include "online/SorvanelServiceModule.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {

class NetworkManager {
  public:
    // Logged in through the account module; `LoggedIn` lets a scene run as logged in until the login
    // keeper is built.
    static bool IsLogin() { return LoggedIn || TamselGame::user.CurrentUserInfo.has_value(); }
    static inline bool LoggedIn = false;
    static inline SorvanelServiceModule ServiceModule;
};

}  // namespace TamselPuzzle
