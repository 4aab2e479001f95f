// Paces a real-time frame loop to the Display settings: with vertical sync working, the swap waits for
// the display and the pacer adds nothing; otherwise frames last at least 1 / targetFrameRate seconds,
// and the platform's default rate is the display's refresh rate (60 when unknown), so the loop never
// spins without a limit. Loops with a fixed frame time (headless runs, tests) do not use it.
//
//   FramePacer pacer;
//   while (running) { engine.Step(dt); pacer.Wait(); }
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFallbackRate = 60;

    // The shortest frame the loop keeps, in seconds; 0 when vertical sync paces the frames.
    static double FrameInterval(int targetFrameRate, int vSyncCount, bool vSyncAvailable, int refreshRate);
    // The interval of the current Display settings.
    static double CurrentInterval();

    // Sleeps what is left of the current frame's interval, then starts the next frame. A frame that ran
    // late starts the next one from now (no burst of short frames to catch up).
    void Wait();

  private:
    Clock::time_point next_ = Clock::now();
};

}  // namespace engine
