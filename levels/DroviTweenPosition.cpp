// The position-tween graph action.
#include "levels/DroviTweenPosition.h"

#include <cstdio>
#include <memory>
#include <random>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmActions.h"

namespace TamselPuzzle {

namespace {

// Compared with a squared length, which saves the square root: 0.1 * 0.1 = 0.01.
constexpr float kNearSquared = 0.01f;  // within 0.1 units

// A random (version 4) UUID, so ids of tweens started by different graphs never meet.
std::string NewGuid() {
    // Static, so it is seeded once and later calls continue the same sequence.
    static std::mt19937_64 gen{std::random_device{}()};
    // Clears bits 12 to 15 and puts 4 there, the version digit that opens the third group.
    const std::uint64_t hi = (gen() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Sets the top two bits to 10, the UUID variant, so the fourth group starts with 8, 9, a or b.
    const std::uint64_t lo = (gen() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 hyphens and the closing null.
    char buf[37];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return buf;
}

struct EaseName {
    const char* name;
    engine::Ease ease;
};
// The names are what graphs write as "easeType", so renaming one breaks the graphs that use it. An
// ease missing here cannot be chosen from a graph.
constexpr EaseName kEases[] = {
    {"Linear", engine::Ease::Linear},       {"InSine", engine::Ease::InSine},
    {"OutSine", engine::Ease::OutSine},     {"InOutSine", engine::Ease::InOutSine},
    {"InQuad", engine::Ease::InQuad},       {"OutQuad", engine::Ease::OutQuad},
    {"InOutQuad", engine::Ease::InOutQuad}, {"InCubic", engine::Ease::InCubic},
    {"OutCubic", engine::Ease::OutCubic},   {"InOutCubic", engine::Ease::InOutCubic},
    {"InBack", engine::Ease::InBack},       {"OutBack", engine::Ease::OutBack},
    {"InOutBack", engine::Ease::InOutBack}, {"OutElastic", engine::Ease::OutElastic},
    {"OutBounce", engine::Ease::OutBounce},
};

// Reads the graph parameters into `out`; false with `error` on the first bad one.
bool ReadParams(const nlohmann::json& params, DroviTweenPosition& out, std::string& error) {
    auto number = [&](const std::string& key, const nlohmann::json& v, float& field) {
        // The type test must come first, because get<float>() throws on a value such as a string.
        if (!v.is_number() || v.get<float>() < 0.f) {
            error = "'" + key + "' must be a number, 0 or more";
            return false;
        }
        field = v.get<float>();
        return true;
    };
    auto flag = [&](const std::string& key, const nlohmann::json& v, bool& field) {
        if (!v.is_boolean()) {
            error = "'" + key + "' must be true or false";
            return false;
        }
        field = v.get<bool>();
        return true;
    };
    // nlohmann's default object is sorted by key, so the "first" bad parameter is the first by
    // name, not by place in the graph. Null params give no rounds and leave the defaults.
    for (const auto& [key, v] : params.items()) {
        bool ok = true;
        if (key == "vector") {
            ok = v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number();
            if (ok) {
                out.vector = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
            } else {
                error = "'vector' must be an array of three numbers";
            }
        } else if (key == "delay") {
            ok = number(key, v, out.delay);
        } else if (key == "duration") {
            ok = number(key, v, out.duration);
        } else if (key == "easeType") {
            ok = false;
            std::string names;
            // Runs on after a match so that `names` holds the full list if the error needs it.
            for (const EaseName& e : kEases) {
                if (v.is_string() && v.get<std::string>() == e.name) {
                    out.easeType = e.ease;
                    ok = true;
                }
                names += names.empty() ? e.name : std::string(", ") + e.name;
            }
            if (!ok) error = "'easeType' must be one of " + names + ", not " + v.dump();
        } else if (key == "relative") {
            ok = flag(key, v, out.relative);
        } else if (key == "useSnapping") {
            ok = flag(key, v, out.useSnapping);
        } else if (key == "waitActionFinish") {
            ok = flag(key, v, out.waitActionFinish);
        } else if (key == "SetSpeedBased") {
            ok = flag(key, v, out.SetSpeedBased);
        } else if (key == "id") {
            ok = v.is_string();
            if (ok) {
                out.id = v.get<std::string>();
            } else {
                error = "'id' must be a string";
            }
        } else {
            ok = false;
            error =
                "unknown parameter '" + key +
                "'; parameters: vector, delay, duration, easeType, relative, useSnapping, waitActionFinish, "
                "SetSpeedBased, id";
        }
        if (!ok) return false;
    }
    // A speed of 0 would never arrive, and the graph would wait for ever.
    if (out.SetSpeedBased && out.duration <= 0.f) {
        // Tested after the loop because the two keys may come in either order. Without "duration"
        // the default 0.5 is the speed and passes.
        error = "'duration' is a speed with SetSpeedBased and must be more than 0";
        return false;
    }
    return true;
}

}  // namespace

void DroviTweenPosition::RegisterAction() {
    engine::FsmActions::Register(
        "DroviTweenPosition",
        [](const nlohmann::json& params, std::string& error) -> engine::FsmActions::Maker {
            DroviTweenPosition proto;
            // Bad params are refused here, when the maker is asked for, and not when the action
            // runs.
            if (!ReadParams(params, proto, error)) return nullptr;
            // Captures `proto` by value, since the local is gone when the maker runs. Each action
            // made is a fresh copy with its own progress.
            return [proto](const engine::FsmActionContext& ctx) {
                auto action = std::make_unique<DroviTweenPosition>(proto);
                action->agent = ctx.agent;
                return action;
            };
        });
}

bool DroviTweenPosition::_nearTarget() const {
    const glm::vec3 d = agent->transform()->position() - vector;
    return glm::dot(d, d) <= kNearSquared;
}

void DroviTweenPosition::OnEnter() {
    finished_ = false;
    elapsed_ = 0.f;
    // The distance test is skipped for relative moves, where `vector` is an offset: an object at
    // (0, 2, 0) told to move by (0, 2, 0) would otherwise count as arrived.
    if (!agent || (!relative && _nearTarget())) {
        finished_ = true;
        return;
    }
    // A new id for each move started, so the kill in OnExit is aimed at this one.
    id = NewGuid();
    engine::Tween::Move(agent->transform(), vector, duration)
        .SetSnapping(useSnapping)
        .SetDelay(delay)
        .SetEase(easeType)
        .SetId(id)
        .SetRelative(relative)
        .SetSpeedBased(SetSpeedBased);
    // Without waiting, the graph goes on at once while the tween keeps running.
    if (!waitActionFinish) finished_ = true;
}

void DroviTweenPosition::OnUpdate(float deltaTime) {
    if (finished_) return;
    elapsed_ += deltaTime;
    if (SetSpeedBased) {
        if (agent && _nearTarget()) finished_ = true;
    } else if (elapsed_ >= duration + delay) {
        // Judged by this action's own clock, not by the tween. With duration 0.5 and delay 0.25 it
        // ends at the first update that reaches 0.75.
        finished_ = true;
    }
}

void DroviTweenPosition::OnExit() {
    // A move that was not waited for is left to run on after the action exits.
    if (waitActionFinish && !id.empty()) engine::Tween::Kill(id);
}

std::string DroviTweenPosition::Label() const {
    char v[96];
    // snprintf cuts the text at the buffer's size, so very large coordinates shorten the label
    // instead of overrunning it.
    std::snprintf(v, sizeof v, "(%.2f, %.2f, %.2f)", vector.x, vector.y, vector.z);
    return std::string("Tween ") + (agent ? agent->name() : std::string("Owner")) + " Position " +
           (relative ? "By" : "To") + " " + v;
}

}  // namespace TamselPuzzle
