// Three volume slider handlers that set the mixer's master, music or effects volume (in decibels)
// without keeping it in the settings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/AudioManager.h"

namespace TamselPuzzle {

class UIAudioSettings : public engine::Component {
  public:
    engine::Ref<engine::GameObject> masterSlider, musicSlider, sfxSlider;  // not read by the handlers

    void OnVolumeChange(float db) { AudioManager::SetMasterVolume(db); }
    void OnMusicChange(float db) { AudioManager::SetMusicVolume(db); }
    void OnSFXChange(float db) { AudioManager::SetSfxVolume(db); }
};

}  // namespace TamselPuzzle
