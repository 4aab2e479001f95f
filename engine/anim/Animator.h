// Animator: named parameters (triggers, bools, ints, floats) and played states, without animation graphs.
//
//   auto* anim = model->AddComponent<Animator>();
//   anim->SetBool("isOpen", true);
//   anim->SetTrigger(Animator::StringToHash("act"));     // hashes read back as their names
//   anim->Play("toy_show", 0);
//   anim->OnTrigger("act", [t] { Tween::PunchScale(t, glm::vec3(0.2f), 0.3f); });
//   EXPECT_EQ(anim->Calls().back(), (AnimatorCall{AnimatorCallKind::Play, "toy_show", 0.f}));
//
// Calls are recorded in order (tests read `Calls()`), at least the last kMaxRecordedCalls: pooled models
// live for the whole game and must not collect every call of every map; listeners let views drive small
// procedural motions. A trigger stays set until ResetTrigger, since no graph consumes it. Unknown parameters
// read as false / 0.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorCallKind { SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat, Play };

struct AnimatorCall {
    AnimatorCallKind kind;
    std::string name;
    float value = 0.f;  // the bool (0 or 1), int or float set; for Play the normalised start time
    bool operator==(const AnimatorCall&) const = default;
};

class Animator : public Component {
  public:
    // A stable id for a name; the name is remembered so calls by id are logged by name.
    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;

    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;

    // Plays a state from `normalizedTime` (0: its start); the layer is accepted for callers' sake.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    const std::string& CurrentState() const { return state_; }

    static constexpr std::size_t kMaxRecordedCalls = 256;
    const std::vector<AnimatorCall>& Calls() const { return calls_; }
    // Calls of this kind and name among those recorded.
    int CountCalls(AnimatorCallKind kind, std::string_view name) const;
    void ClearCalls() { calls_.clear(); }

    using Listener = std::function<void(const AnimatorCall&)>;
    // Runs after every call is recorded. Returns an id for RemoveListener.
    int AddListener(Listener fn);
    void RemoveListener(int id);
    // Runs whenever the trigger is set.
    void OnTrigger(std::string name, std::function<void()> fn);

  private:
    static std::string _nameOf(int id);
    void _record(AnimatorCallKind kind, std::string name, float value);

    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::string state_;
    std::vector<AnimatorCall> calls_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
