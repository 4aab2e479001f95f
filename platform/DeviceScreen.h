// The phone's orientation sensor and the screen's rotation rules. A desktop has no sensor: the device
// orientation stays Unknown and the rules are only kept; a phone backend writes `deviceOrientation`.
#pragma once

#include "platform/DeviceOrientation.h"
#include "platform/ScreenOrientation.h"

namespace TamselPuzzle {

class DeviceScreen {
  public:
    static inline DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
    static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;

    static void Reset() {
        deviceOrientation = DeviceOrientation::Unknown;
        orientation = ScreenOrientation::AutoRotation;
        autorotateToPortrait = autorotateToPortraitUpsideDown = true;
        autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    }
};

}  // namespace TamselPuzzle
