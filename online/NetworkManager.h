// The login keeper's static state. Stand-in: no user record, so nobody is logged in.
#pragma once

#include "online/SorvanelServiceModule.h"

namespace TamselPuzzle {

class NetworkManager {
  public:
    static bool IsLogin() { return false; }
    static inline SorvanelServiceModule ServiceModule;
};

}  // namespace TamselPuzzle
