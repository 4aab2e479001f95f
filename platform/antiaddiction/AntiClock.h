// The rules' clock: local date and time for curfews, day and month roll-overs and ages.
//
// Without a test override the wall clock is read once, at first use, and from then on advanced by the
// process's steady clock, so a system clock changed while the game runs moves nothing the rules see.
// Tests set PlatformManager::LocalTime (the platform services' one clock) to fix the date and hour.
#pragma once

#include <ctime>

#include "platform/antiaddiction/AntiUtil.h"

namespace OrvelGame::AntiAddiction {

class AntiClock {
  public:
    static std::tm Now();
    static AntiDate Today();
    // Forgets the anchor: the next use reads the wall clock again.
    static void Reset();
};

}  // namespace OrvelGame::AntiAddiction
