// Animator parameters, the call record and listeners.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {
// One table serves all animators. As a local static it is built on first use, so hashing a name
// during static initialisation works too.
std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}

// Looks a parameter up without creating it, so reading a name that was not set leaves the map
// unchanged.
template <typename M, typename V>
V Read(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    uint32_t h = 2166136261u;
    // Plain char may be signed; bytes from 128 up would then be sign-extended and give another
    // hash.
    for (unsigned char ch : name) {
        h ^= ch;
        // Unsigned multiplication wraps modulo 2^32, which the hash relies on.
        h *= 16777619u;
    }
    int id = static_cast<int>(h);
    // Remembers the name so that the id overloads can translate back. If two names share a hash,
    // the first one registered keeps the id.
    Names().try_emplace(id, name);
    return id;
}

// An id that was not hashed here gets a made-up name, 42 becoming "#42", so setting and reading by
// that id still meet at one key.
std::string Animator::_nameOf(int id) {
    auto it = Names().find(id);
    return it == Names().end() ? "#" + std::to_string(id) : it->second;
}

void Animator::_record(AnimatorCallKind kind, std::string name, float value) {
    // The oldest half goes at once, so the drop costs nothing per call on average.
    if (calls_.size() >= 2 * kMaxRecordedCalls)
        calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(kMaxRecordedCalls - 1));
    calls_.push_back({kind, std::move(name), value});
    if (listeners_.empty()) return;
    // Copies: a listener may add or remove listeners or make further calls.
    AnimatorCall call = calls_.back();
    // A listener removed during the loop still hears this call, and one added during it hears only
    // later calls.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) {
        // Calling an empty std::function would throw.
        if (fn) fn(call);
    }
}

// The value is stored before the call is recorded, so a listener that reads the parameter sees the
// new state. The other setters keep the same order.
void Animator::SetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), true);
    _record(AnimatorCallKind::SetTrigger, std::string(name), 1.f);
}
void Animator::SetTrigger(int id) {
    SetTrigger(_nameOf(id));
}
// Stores false instead of erasing the entry; IsTriggerSet gives the same answer for both.
void Animator::ResetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), false);
    _record(AnimatorCallKind::ResetTrigger, std::string(name), 0.f);
}
void Animator::ResetTrigger(int id) {
    ResetTrigger(_nameOf(id));
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Read(triggers_, name, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
    _record(AnimatorCallKind::SetBool, std::string(name), value ? 1.f : 0.f);
}
// The id forms go through the name, so both forms share one value and leave the same record.
void Animator::SetBool(int id, bool value) {
    SetBool(_nameOf(id), value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name, false);
}
bool Animator::GetBool(int id) const {
    return GetBool(_nameOf(id));
}

void Animator::SetInteger(std::string_view name, int value) {
    ints_.insert_or_assign(std::string(name), value);
    // The record holds floats, so integers beyond 2^24 can be rounded there: 16777217 is recorded
    // as 16777216. The map keeps the exact value.
    _record(AnimatorCallKind::SetInteger, std::string(name), static_cast<float>(value));
}
void Animator::SetInteger(int id, int value) {
    SetInteger(_nameOf(id), value);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(ints_, name, 0);
}
int Animator::GetInteger(int id) const {
    return GetInteger(_nameOf(id));
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
    _record(AnimatorCallKind::SetFloat, std::string(name), value);
}
void Animator::SetFloat(int id, float value) {
    SetFloat(_nameOf(id), value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name, 0.f);
}
float Animator::GetFloat(int id) const {
    return GetFloat(_nameOf(id));
}

// The unnamed int parameter has no effect; the record carries the state name and the normalized
// time.
void Animator::Play(std::string_view stateName, int, float normalizedTime) {
    state_ = std::string(stateName);
    _record(AnimatorCallKind::Play, state_, normalizedTime);
}

// Counts only what the record still holds, so calls already dropped by the trimming in _record are
// missing from the result.
int Animator::CountCalls(AnimatorCallKind kind, std::string_view name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AnimatorCall& c) {
        return c.kind == kind && c.name == name;
    }));
}

// Ids count upwards and are not handed out again after a removal, so an outdated id cannot remove
// someone else's listener.
int Animator::AddListener(Listener fn) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Animator::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Reacts to setting the trigger, not to resetting it. The listener id is not passed on, so the
// caller gets no handle for RemoveListener. fn must not be empty, because the wrapper calls it
// untested.
void Animator::OnTrigger(std::string name, std::function<void()> fn) {
    AddListener([name = std::move(name), fn = std::move(fn)](const AnimatorCall& c) {
        if (c.kind == AnimatorCallKind::SetTrigger && c.name == name) fn();
    });
}

}  // namespace engine
