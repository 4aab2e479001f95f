// The four speed steps.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "levels/TimeScaleManager.h"

using namespace TamselPuzzle;

// Steps through indices 0 to 3, checking that each one sets TimeIndex and the engine's timeScale
// and fires OnScaleChanged once, then checks the wrap and the refused indices.
TEST(TimeScaleManagerTest, StepsSetTheIndexAndTheEngineTimeScale) {
    int refreshed = 0;
    TimeScaleManager::OnScaleChanged = [&] { ++refreshed; };
    const float expected[] = {0.5f, 1.f, 3.f, 10.f};
    for (int i = 0; i < 4; ++i) {
        TimeScaleManager::SetScaleIndex(i);
        EXPECT_EQ(TimeScaleManager::TimeIndex, i);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, expected[i]);
    }
    EXPECT_EQ(refreshed, 4);
    EXPECT_EQ(TimeScaleManager::NextIndex(3), 0);  // the clock wraps to the slowest step
    EXPECT_EQ(TimeScaleManager::NextIndex(0), 1);
    EXPECT_THROW(TimeScaleManager::SetScaleIndex(4), std::out_of_range);
    EXPECT_THROW(TimeScaleManager::SetScaleIndex(-1), std::out_of_range);
    EXPECT_EQ(TimeScaleManager::TimeIndex, 3);  // a refused index changes nothing
    // The callback holds a reference to the local refreshed, so it must be cleared before the test
    // returns; index 1 then puts the speed back to 1.
    TimeScaleManager::OnScaleChanged = nullptr;
    TimeScaleManager::SetScaleIndex(1);
    engine::Time::Reset();
}
