// What the platform start-up needs of the anti-addiction system: choose its record file, clear a
// record for a forced start, start it, ask whether the player is a registered adult, and open its
// privacy and under-age windows.
#pragma once

#include <optional>
#include <string>

namespace TamselPuzzle {

class IAntiAddictionSystem {
  public:
    virtual ~IAntiAddictionSystem() = default;

    // The record file from now on: the online one made from the user's record text, or (none) the
    // preferences store's.
    virtual void SetCustomSaveFile(std::optional<std::string> onlineRecordJson) = 0;
    // On the record file in use: play information cleared, birthday and month's payments emptied,
    // saved at once.
    virtual void CleanPlayInfoAndRegistration() = 0;
    // Starts the system, or re-checks the player at once when it runs already.
    virtual void StartSystem() = 0;
    virtual bool IsRegistered() const = 0;
    virtual bool IsAdult() const = 0;
    virtual void ShowPrivacy() = 0;
    // False when the warning window is open already.
    virtual bool OpenUnderAgeWarning() = 0;
};

}  // namespace TamselPuzzle
