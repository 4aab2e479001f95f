// Display settings.
#include "engine/backend/Display.h"

#include "engine/core/Time.h"

namespace engine {

void Display::SetResolution(int w, int h, bool full) {
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
    fullScreen = full;
    if (windowBackend) return;  // the window resizes on its next frame and reports the new size
    Screen::width = w;
    Screen::height = h;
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
    width = height = 0;
    vSyncAvailable = false;
    refreshRate = 0;
}

}  // namespace engine
