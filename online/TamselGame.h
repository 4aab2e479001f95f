// The process-wide account and sensitive-word modules.
#pragma once

#include "online/SensitiveModule.h"
#include "online/UserModule.h"

namespace TamselPuzzle {

class TamselGame {
  public:
    static inline UserModule user;
    static inline SensitiveModule sensitive;
};

}  // namespace TamselPuzzle
