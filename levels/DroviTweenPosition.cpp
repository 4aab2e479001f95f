// The position-tween graph action.
#include "levels/DroviTweenPosition.h"

#include <cstdio>
#include <random>

#include <glm/geometric.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TamselPuzzle {

namespace {

constexpr float kNearSquared = 0.01f;  // within 0.1 units

// A random (version 4) UUID, so ids of tweens started by different graphs never meet.
std::string NewGuid() {
    static std::mt19937_64 gen{std::random_device{}()};
    const std::uint64_t hi = (gen() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const std::uint64_t lo = (gen() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char buf[37];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return buf;
}

}  // namespace

bool DroviTweenPosition::_nearTarget() const {
    const glm::vec3 d = agent->transform()->position() - vector;
    return glm::dot(d, d) <= kNearSquared;
}

void DroviTweenPosition::OnEnter() {
    finished_ = false;
    elapsed_ = 0.f;
    if (!agent || (!relative && _nearTarget())) {
        finished_ = true;
        return;
    }
    id = NewGuid();
    engine::Tween::Move(agent->transform(), vector, duration)
        .SetSnapping(useSnapping)
        .SetDelay(delay)
        .SetEase(easeType)
        .SetId(id)
        .SetRelative(relative)
        .SetSpeedBased(SetSpeedBased);
    if (!waitActionFinish) finished_ = true;
}

void DroviTweenPosition::OnUpdate(float deltaTime) {
    if (finished_) return;
    elapsed_ += deltaTime;
    if (SetSpeedBased) {
        if (agent && _nearTarget()) finished_ = true;
    } else if (elapsed_ >= duration + delay) {
        finished_ = true;
    }
}

void DroviTweenPosition::OnExit() {
    if (waitActionFinish && !id.empty()) engine::Tween::Kill(id);
}

std::string DroviTweenPosition::Label() const {
    char v[96];
    std::snprintf(v, sizeof v, "(%.2f, %.2f, %.2f)", vector.x, vector.y, vector.z);
    return std::string("Tween ") + (agent ? agent->name() : std::string("Owner")) + " Position " +
           (relative ? "By" : "To") + " " + v;
}

}  // namespace TamselPuzzle
