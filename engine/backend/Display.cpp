// Display settings.
#include "engine/backend/Display.h"

#include "engine/core/Time.h"

namespace engine {

void Display::SetResolution(int width, int height, bool full) {
    if (width <= 0 || height <= 0) return;
    Screen::width = width;
    Screen::height = height;
    fullScreen = full;
}

void Display::Reset() {
    targetFrameRate = kPlatformDefaultFrameRate;
    vSyncCount = 1;
    fullScreen = false;
}

}  // namespace engine
