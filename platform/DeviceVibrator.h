// The device's vibration service. There is no motor on a desktop: a vibration is only counted and its
// length remembered, which is what a phone backend would hand to the motor.
#pragma once

namespace TamselPuzzle {

class DeviceVibrator {
  public:
    // Whether the device can vibrate.
    static inline bool supported = true;
    static inline int LastMilliseconds = 0;
    static inline int Count = 0;

    static void Vibrate(int milliseconds) {
        LastMilliseconds = milliseconds;
        ++Count;
    }
    static void Reset() {
        supported = true;
        LastMilliseconds = 0;
        Count = 0;
    }
};

}  // namespace TamselPuzzle
