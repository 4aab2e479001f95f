// A human creature: the character that its graph walks about the block, and the commands that graph calls.
//
// The graph ("graphs/human.json") idles, walks the character to FSM_GetMoveTargetPosition and greets
// when the human is selected ("OnSelect").
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace TamselPuzzle {

class Human : public engine::Component {
  public:
    static constexpr float MoveRange = 0.4f;
    static constexpr float WalkTime = 1.2f;

    engine::Transform* characterObject = nullptr;

    // The character's local position and rotation back to 0 (a walk in progress stops).
    void ResetCharacterTransform();
    // The object's world position + (r.x, 0, r.z) × MoveRange, r a random point inside the unit sphere.
    glm::vec3 FSM_GetMoveTargetPosition() const;
    // Graph steps: walk the character to the next point; greet.
    void FSM_WalkToNextPoint();
    void FSM_Greet();

    // Registers the graph commands "Human.FSM_WalkToNextPoint" and "Human.FSM_Greet".
    static void RegisterCommands();

    void Start() override;
};

}  // namespace TamselPuzzle
