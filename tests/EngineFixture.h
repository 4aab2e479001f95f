// Test fixture: a headless engine with an empty active scene, driven with a fixed frame time.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        engine::Random::Seed(1234);
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) eng->Step(dt);
    }
    // Tests that expect error lines clear them before the fixture's check.
    void ExpectErrorsAndClear(int count) {
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), count) << log.Errors();
        log.Clear();
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> eng;
};
