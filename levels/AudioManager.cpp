// The scene's audio facade (stand-in).
#include "levels/AudioManager.h"

namespace TamselPuzzle {

void AudioManager::PlaySoundBlockAppear() {
    if (_inst) _inst->playedCues.push_back("积木出现");
}

void AudioManager::PlaySoundTrainStart() {
    if (_inst) _inst->playedCues.push_back("火车启动");
}

void AudioManager::PlaySoundTrainCrash() {
    if (_inst) _inst->playedCues.push_back("火车事故");
}

void AudioManager::PlaySoundTrainRunning() {
    if (_inst) _inst->trainRunningPlaying = true;
}

void AudioManager::StopSoundTrainRunning() {
    if (_inst) _inst->trainRunningPlaying = false;
}

void AudioManager::SwitchBgm(const std::string& bgmName) {
    if (_inst) _inst->_currentBgm = bgmName;
}

// [views] until the audio facade lands.
void AudioManager::PlaySoundAddToy() {
    if (_inst) _inst->playedCues.push_back("上缴积木");
}

}  // namespace TamselPuzzle
