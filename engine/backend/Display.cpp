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

std::vector<Resolution> Display::resolutions() {
    if (!reportedResolutions.empty()) return reportedResolutions;
    return {Resolution{Screen::width, Screen::height, 0}};
}

void Display::Reset() {
    reportedResolutions.clear();
    touchScreens = otherPointers = 0;
    targetFrameRate = kPlatformDefaultFrameRate;
    vSyncCount = 1;
    fullScreen = false;
}

}  // namespace engine
