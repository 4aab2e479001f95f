// The audio mixer: a tree of groups whose volumes are exposed parameters in decibels. A voice in a
// group sounds at the product of the linear gains of its group and every parent.
//
//   mixer.AddGroup("Master", "", "MasterVolume");
//   mixer.AddGroup("Music", "Master", "MusicVolume");
//   mixer.SetFloat("MusicVolume", -6.f);       // false for an unknown parameter
//   float g = mixer.GroupGain("Music");        // linear, Master's included
//
// Volumes are kept within -80..20 dB; -80 dB is silence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
  public:
    static constexpr float kMinDecibels = -80.f;
    static constexpr float kMaxDecibels = 20.f;

    static float DecibelsToLinear(float db);
    // 0 (or less) gives kMinDecibels.
    static float LinearToDecibels(float linear);

    // A group under `parent` ("" for the root); false when the name is taken or the parent unknown.
    bool AddGroup(std::string name, std::string_view parent, std::string volumeParameter);
    bool HasGroup(std::string_view name) const { return Find(name) >= 0; }

    bool SetFloat(std::string_view parameter, float db);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // Linear gain of a group with its parents; 1 for an unknown group.
    float GroupGain(std::string_view group) const;
    // Changes with every volume change, so players of the mixer know to refresh their gains.
    int revision() const { return revision_; }

    // Groups from a mixer asset: {"groups": [{"name", "parent", "volumeParameter"}]}; errors logged.
    bool Load(std::string_view assetName);

  private:
    struct Group {
        std::string name;
        int parent = -1;
        std::string parameter;
        float db = 0.f;
    };
    int Find(std::string_view name) const;
    std::vector<Group> groups_;
    int revision_ = 0;
};

}  // namespace engine
