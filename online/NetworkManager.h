// The login keeper's static state. Stand-in: whether a player is logged in (nobody by default) and the
// web-service module; the account records come with the online services.
#pragma once

#include "online/SorvanelServiceModule.h"

namespace TamselPuzzle {

class NetworkManager {
  public:
    static bool IsLogin() { return LoggedIn; }
    static inline bool LoggedIn = false;
    static inline SorvanelServiceModule ServiceModule;
};

}  // namespace TamselPuzzle
