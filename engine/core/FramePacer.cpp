// Frame pacing.
#include "engine/core/FramePacer.h"

#include <thread>

#include "engine/backend/Display.h"

namespace engine {

// Turns the display settings into a minimum frame length and sleeps out the rest of each frame on
// a steady clock.
double FramePacer::FrameInterval(int targetFrameRate, int vSyncCount, bool vSyncAvailable, int refreshRate) {
    if (vSyncCount > 0 && vSyncAvailable) return 0.0;
    int rate = targetFrameRate;
    if (rate <= 0) rate = refreshRate > 0 ? refreshRate : kFallbackRate;
    return 1.0 / rate;
}

double FramePacer::CurrentInterval() {
    return FrameInterval(Display::targetFrameRate, Display::vSyncCount, Display::vSyncAvailable,
                         Display::refreshRate);
}

void FramePacer::Wait() {
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(CurrentInterval()));
    const Clock::time_point now = Clock::now();
    // next_ is the current frame's start. With a 10 ms interval and next_ at 0, arriving at 4 ms
    // moves it to 10 and sleeps 6; arriving at 12 restarts from 12.
    if (interval.count() == 0 || now >= next_ + interval) {
        next_ = now;
        return;
    }
    next_ += interval;
    if (next_ > now) std::this_thread::sleep_until(next_);
}

}  // namespace engine
