// Frame pacing from the display settings: vsync that works paces by itself; otherwise the frame rate
// asked for, or the display's rate for the platform default, so the loop never runs unbounded.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/backend/Display.h"
#include "engine/core/FramePacer.h"

namespace {

TEST(FramePacer, IntervalFollowsTheFrameRateAndVsyncWhereTheDisplayOffersIt) {
    struct Case {
        int target, vSync;
        bool vSyncWorks;
        int refresh;
        double interval;
    };
    const Case cases[] = {
        {60, 0, true, 144, 1.0 / 60},                            // a chosen rate without vsync
        {30, 0, false, 60, 1.0 / 30},   {-1, 1, true, 60, 0.0},  // vsync paces the swap
        {30, 1, true, 60, 0.0},                                  // vsync on wins over the rate
        {-1, 1, false, 75, 1.0 / 75},  // vsync asked but not offered: the display's rate
        {-1, 0, true, 0, 1.0 / 60},    // platform default on an unknown display
        {-1, 0, false, 120, 1.0 / 120},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(engine::FramePacer::FrameInterval(c.target, c.vSync, c.vSyncWorks, c.refresh),
                         c.interval)
            << c.target << " fps, vsync " << c.vSync << (c.vSyncWorks ? " works" : " missing");
}

TEST(FramePacer, WaitKeepsFramesApartAndDoesNotCatchUpAfterALongFrame) {
    engine::Display::Reset();
    engine::Display::targetFrameRate = 100;
    engine::Display::vSyncCount = 0;
    using Clock = std::chrono::steady_clock;
    engine::FramePacer pacer;
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) pacer.Wait();
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(45)) << "five frames of 10 ms";
    // A frame that ran long starts the next one from then: no burst of short frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pacer.Wait();
    const auto afterLong = Clock::now();
    pacer.Wait();
    EXPECT_GE(Clock::now() - afterLong, std::chrono::milliseconds(8));
    engine::Display::Reset();
}

}  // namespace
