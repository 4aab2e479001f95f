// The controller base: one-time init and the axis dead zone.
#include "input/BaseInputController.h"

#include <cmath>

namespace TamselPuzzle::InputControl {

void BaseInputController::Init() {
    if (isInit) return;
    isInit = true;
    InitHandle();
}

float BaseInputController::ApplyDeadZone(float value) {
    return std::fabs(value) > DeadZone ? value : 0.f;
}

float BaseInputController::GetAxis(const std::string& axisName) {
    return ApplyDeadZone(GetAxisHandle(axisName));
}

}  // namespace TamselPuzzle::InputControl
