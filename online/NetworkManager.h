// The login keeper's static state. Stand-in: the login state of the account module, and the one
// service module every screen sends through.
#pragma once

#include "online/SorvanelServiceModule.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {

class NetworkManager {
  public:
    static bool IsLogin() { return TamselGame::user.CurrentUserInfo.has_value(); }
    static inline SorvanelServiceModule ServiceModule;
};

}  // namespace TamselPuzzle
