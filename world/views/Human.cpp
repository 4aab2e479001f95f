// A human creature and its graph's commands.
#include "world/views/Human.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmRunner.h"

namespace TamselPuzzle {
namespace {

// Gives null when the context has no runner or its object is not a Human; the commands then do
// nothing.
Human* HumanOf(engine::FsmContext& ctx) {
    return ctx.runner() ? ctx.runner()->gameObject()->GetComponent<Human>() : nullptr;
}

}  // namespace

void Human::Start() {
    ResetCharacterTransform();
}

void Human::ResetCharacterTransform() {
    if (!characterObject) return;
    // The tween has to stop first, or it would move the character away again after the reset.
    engine::Tween::KillTarget(characterObject);
    characterObject->SetLocalEulerAngles(glm::vec3(0.f));
    characterObject->SetLocalPosition(glm::vec3(0.f));
}

glm::vec3 Human::FSM_GetMoveTargetPosition() const {
    glm::vec3 r;
    // Draws from the cube -1..1 until the point lies in the unit sphere, about two draws on
    // average. For example (0.5, 0.8, -0.2) has a squared length of 0.93, is accepted and gives
    // the offset (0.2, 0, -0.08). The height counts for acceptance but is then dropped.
    do {
        r = {engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
             engine::Random::Range(-1.f, 1.f)};
    } while (glm::dot(r, r) > 1.f);
    return transform()->position() + glm::vec3(r.x * MoveRange, 0.f, r.z * MoveRange);
}

// The target is chosen around the object, not around the character, so repeated walks cannot drift
// away from it.
void Human::FSM_WalkToNextPoint() {
    if (!characterObject) return;
    const glm::vec3 target = FSM_GetMoveTargetPosition();
    engine::Tween::KillTarget(characterObject);
    const glm::vec3 from = characterObject->position();
    const glm::vec3 dir = target - from;
    // The limit is a distance of 0.001 on the ground; below that the direction means nothing and
    // the character keeps its facing.
    if (dir.x * dir.x + dir.z * dir.z > 1e-6f) {
        // Turned about the world's up from the model's own pose: the land under it is tilted, and
        // the figure stands up in that pose.
        const float yaw = std::atan2(dir.x, dir.z);
        const engine::Transform* parent = characterObject->parent();
        const glm::quat base = parent ? parent->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
        // The parent's rotation applies first and the yaw after it, about the world's up. The
        // other order would turn the figure about the tilted axis.
        characterObject->SetRotation(glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f)) * base);
    }
    // The time is fixed, so a longer walk is a faster one.
    engine::Tween::Move(characterObject, target, WalkTime).SetEase(engine::Ease::InOutSine);
}

void Human::FSM_Greet() {
    if (!characterObject) return;
    if (auto* a = characterObject->gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("greet");
    engine::Tween::PunchScale(characterObject, glm::vec3(0.15f), 0.4f, 4, 1.f);
}

// One registration serves every human, since each call finds its own through the context. The
// names are what the graph uses, so they must change together.
void Human::RegisterCommands() {
    engine::FsmCommands::Register("Human.FSM_WalkToNextPoint", [](engine::FsmContext& ctx) {
        if (Human* h = HumanOf(ctx)) h->FSM_WalkToNextPoint();
    });
    engine::FsmCommands::Register("Human.FSM_Greet", [](engine::FsmContext& ctx) {
        if (Human* h = HumanOf(ctx)) h->FSM_Greet();
    });
}

}  // namespace TamselPuzzle
