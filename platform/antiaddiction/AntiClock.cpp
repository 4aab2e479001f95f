/*
 * Computes local time as an anchored start time plus the steady clock's progress since then. Now
 * sets the anchor if there is none, AnchorTo replaces it, and Today is derived from Now.
 */
#include "platform/antiaddiction/AntiClock.h"

#include <chrono>
#include <optional>

#include "platform/PlatformManager.h"

namespace OrvelGame::AntiAddiction {

namespace {
// Both times must be taken at the same moment, since their pairing defines the clock.
struct Anchor {
    std::time_t wall;
    std::chrono::steady_clock::time_point steady;
    bool service = false;
};
std::optional<Anchor>& Held() {
    static std::optional<Anchor> anchor;
    return anchor;
}
}  // namespace

std::tm AntiClock::Now() {
    // The override wins over any anchor, including the service's.
    if (TamselPuzzle::PlatformManager::LocalTime) return TamselPuzzle::PlatformManager::LocalTime();
    auto& anchor = Held();
    if (!anchor) anchor = Anchor{std::time(nullptr), std::chrono::steady_clock::now()};
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - anchor->steady);
    // An anchor at 1000 with 90 seconds elapsed gives 1090.
    const std::time_t t = anchor->wall + static_cast<std::time_t>(elapsed.count());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

AntiDate AntiClock::Today() {
    const std::tm now = Now();
    // tm counts years from 1900 and months from 0.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

void AntiClock::AnchorTo(std::time_t serviceTime) {
    Held() = Anchor{serviceTime, std::chrono::steady_clock::now(), true};
}

bool AntiClock::IsAnchoredToService() {
    return Held() && Held()->service;
}

void AntiClock::Reset() {
    Held().reset();
}

}  // namespace OrvelGame::AntiAddiction
