// The clock tower's view.
#include "world/views/ClockTower.h"

#include "engine/anim/Tween.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {

// The flag keeps a repeated call from playing the appear punch again.
void ClockTower::Start() {
    if (_started) return;
    _started = true;
    StationObject::PlayAppearPunch(transform());
}

void ClockTower::SetDoorOpenState(bool state) {
    const auto doors = _doors();
    for (size_t i = 0; i < doors.size(); ++i) {
        if (!doors[i]) continue;
        // A swing still running would go on turning the door away from the angle set here.
        engine::Tween::KillTarget(doors[i]);
        doors[i]->SetLocalEulerAngles(state ? OpenAngles[i] : glm::vec3(0.f));
    }
}

void ClockTower::AnimateOpenDoor() {
    _animateDoors(true);
}

void ClockTower::AnimateCloseDoor() {
    _animateDoors(false);
}

// Doors and OpenAngles are paired by index: doors 1 and 4 open to 90 degrees, 2 and 3 to -90. A
// missing door is skipped without shifting the others.
void ClockTower::_animateDoors(bool open) {
    const auto doors = _doors();
    for (size_t i = 0; i < doors.size(); ++i) {
        if (!doors[i]) continue;
        // A toggle during a swing starts from where the door is.
        engine::Tween::KillTarget(doors[i]);
        engine::Tween::LocalRotate(doors[i], open ? OpenAngles[i] : glm::vec3(0.f), DoorAnimationTime)
            .SetEase(engine::Ease::OutBack);
    }
}

}  // namespace TamselPuzzle
