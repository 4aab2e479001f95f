// The rules' clock: local date and time for curfews, day and month roll-overs and ages.
//
// Without a test override the wall clock is read once, at first use, and from then on advanced by the
// process's steady clock, so a system clock changed while the game runs moves nothing the rules see.
// Once the makers' service has answered with its Date header, the clock runs from the service's time
// instead, so a device clock set forward or back before the start moves nothing either.
// Tests set PlatformManager::LocalTime (the platform services' one clock) to fix the date and hour.
#pragma once

#include <ctime>

#include "platform/antiaddiction/AntiUtil.h"

namespace OrvelGame::AntiAddiction {

class AntiClock {
  public:
    static std::tm Now();
    static AntiDate Today();
    // From now on the clock runs from this Unix time (the service's).
    static void AnchorTo(std::time_t serviceTime);
    static bool IsAnchoredToService();
    // Forgets the anchor: the next use reads the wall clock again.
    static void Reset();
};

}  // namespace OrvelGame::AntiAddiction
