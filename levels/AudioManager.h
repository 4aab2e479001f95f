// The scene's audio facade. Stand-in: remembers which cues were asked for; the mixer and cues come later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class AudioManager : public engine::Component {
  public:
    static inline AudioManager* _inst = nullptr;

    void Awake() override { _inst = this; }
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

    // The block-appear cue, unless it is playing already. Nothing without an instance.
    static void PlaySoundBlockAppear();
    // Run sounds and music (stand-in, added for the run loop): recorded like the cue above.
    static void PlaySoundTrainStart();
    static void PlaySoundTrainCrash();
    static void PlaySoundTrainRunning();
    static void StopSoundTrainRunning();
    static void SwitchBgm(const std::string& bgmName);

    std::string _currentBgm;
    bool trainRunningPlaying = false;
    // [views] the toy-handed-in cue, until the audio facade lands.
    static void PlaySoundAddToy();

    std::vector<std::string> playedCues;
};

}  // namespace TamselPuzzle
