// The small real window the window tests draw into.
#pragma once

#include "engine/core/Engine.h"

inline engine::EngineConfig SmallWindow(const char* title) {
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 320;
    config.screenHeight = 240;
    config.windowTitle = title;
    return config;
}
