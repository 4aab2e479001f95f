// The audio mixer's groups and decibel volumes.
#include "engine/backend/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine {

// Converts volumes between decibels and linear gain and keeps the groups in one vector, each
// pointing to its parent by index. Those indices hold because groups are only appended, and a
// parent must already be there when its child is added. Volumes are stored in decibels and turned
// into gain only when GroupGain walks from a group to its root. AddGroup and SetFloat both raise
// the revision, so a cached gain can be told to be stale.
float AudioMixer::DecibelsToLinear(float db) {
    if (db <= kMinDecibels) return 0.f;
    return std::pow(10.f, std::min(db, kMaxDecibels) / 20.f);
}

float AudioMixer::LinearToDecibels(float linear) {
    if (linear <= 0.f) return kMinDecibels;
    return std::clamp(20.f * std::log10(linear), kMinDecibels, kMaxDecibels);
}

int AudioMixer::Find(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::AddGroup(std::string name, std::string_view parent, std::string volumeParameter) {
    if (name.empty() || Find(name) >= 0) return false;
    int p = -1;
    if (!parent.empty()) {
        p = Find(parent);
        if (p < 0) return false;
    }
    groups_.push_back({std::move(name), p, std::move(volumeParameter), 0.f});
    ++revision_;
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    for (auto& g : groups_) {
        if (g.parameter != parameter) continue;
        // The finite check comes first because clamp would pass NaN through; NaN and both
        // infinities end as -80 dB, so even plus infinity means silence.
        g.db = std::clamp(std::isfinite(db) ? db : kMinDecibels, kMinDecibels, kMaxDecibels);
        ++revision_;
        return true;
    }
    return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const auto& g : groups_)
        if (g.parameter == parameter) return g.db;
    return std::nullopt;
}

float AudioMixer::GroupGain(std::string_view group) const {
    float gain = 1.f;
    // An unknown group starts at -1 and skips the loop, leaving 1. A group at -20 dB under a
    // parent at -20 dB gives 0.1 * 0.1 = 0.01.
    for (int i = Find(group); i >= 0; i = groups_[i].parent) gain *= DecibelsToLinear(groups_[i].db);
    return gain;
}

bool AudioMixer::Load(std::string_view assetName) {
    auto parsed = Assets::LoadJson(assetName);
    if (!parsed) {
        Log::Error(parsed.error);
        return false;
    }
    Json::Reader r(parsed.value, std::string(assetName));
    bool ok = true;
    for (auto& g : r.Objects("groups")) {
        std::string name = g.String("name");
        std::string parent = g.String("parent");
        // Groups are added in file order, so a parent must be listed before its children. A
        // refused group does not stop the loop: the others are still added and stay, though Load
        // returns false.
        if (!AddGroup(name, parent, g.String("volumeParameter"))) {
            Log::Error(Str("file ", assetName, ": group '", name,
                           "' is a duplicate or has an unknown parent '", parent, "'"));
            ok = false;
        }
    }
    if (!r.Ok()) Log::Error(r.ErrorText());
    return ok && r.Ok();
}

}  // namespace engine
