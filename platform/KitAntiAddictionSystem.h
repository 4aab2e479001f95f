// The anti-addiction system of a build that switches it on: the platform start-up's calls carried
// out by the kit's controller, with the online record file for a logged-in player.
#pragma once

#include "platform/IAntiAddictionSystem.h"

namespace TamselPuzzle {

class KitAntiAddictionSystem : public IAntiAddictionSystem {
  public:
    void SetCustomSaveFile(std::optional<std::string> onlineRecordJson) override;
    void CleanPlayInfoAndRegistration() override;
    void StartSystem() override;
    bool IsRegistered() const override;
    bool IsAdult() const override;
    void ShowPrivacy() override;
    bool OpenUnderAgeWarning() override;
};

}  // namespace TamselPuzzle
