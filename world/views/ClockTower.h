// The clock tower's view: four doors, open or shut at once or over 0.3 s with an overshooting ease.
#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace TamselPuzzle {

class ClockTower : public engine::Component {
  public:
    static constexpr float DoorAnimationTime = 0.3f;
    // Local Euler angles of door1..door4 when open; all zero when shut.
    static constexpr std::array<glm::vec3, 4> OpenAngles{
        glm::vec3(0.f, 90.f, 0.f), glm::vec3(0.f, -90.f, 0.f), glm::vec3(0.f, -90.f, 0.f),
        glm::vec3(0.f, 90.f, 0.f)};

    engine::Transform* door1 = nullptr;
    engine::Transform* door2 = nullptr;
    engine::Transform* door3 = nullptr;
    engine::Transform* door4 = nullptr;

    void SetDoorOpenState(bool state);
    void AnimateOpenDoor();
    void AnimateCloseDoor();

    void Start() override;

  private:
    std::array<engine::Transform*, 4> _doors() const { return {door1, door2, door3, door4}; }
    void _animateDoors(bool open);
    bool _started = false;
};

}  // namespace TamselPuzzle
