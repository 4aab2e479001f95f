// The anti-addiction system until a real one is installed: starts nothing, counts nobody as
// registered, opens no window.
#pragma once

#include "platform/IAntiAddictionSystem.h"

namespace TamselPuzzle {

class NullAntiAddictionSystem : public IAntiAddictionSystem {
  public:
    void SetCustomSaveFile(std::optional<std::string>) override {}
    void CleanPlayInfoAndRegistration() override {}
    void StartSystem() override {}
    bool IsRegistered() const override { return false; }
    bool IsAdult() const override { return false; }
    void ShowPrivacy() override {}
    bool OpenUnderAgeWarning() override { return false; }
};

}  // namespace TamselPuzzle
