// The scene's audio facade.
#include "levels/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "levels/AudioCues.h"

namespace TamselPuzzle {

namespace {
// Static calls reach the mixer and the sound manager through _inst, so gameplay code needs no
// pointer to the component. Volume calls end in SetParameter and GetParameter, and cue calls pass
// through Play, which logs the name before any sound is asked for. SetUp has to run before Start
// for the loaded settings to reach a mixer. Levels are in decibels, where 0 leaves a signal
// unchanged.
constexpr float kMuted = -80.f;
}

// The manager takes over the device and shares the mixer. LoadBank stands left of && so that the
// bank is still loaded after a mixer failure; both objects are kept even when the result is false.
bool AudioManager::SetUp(std::unique_ptr<engine::AudioDevice> device) {
    auto m = std::make_shared<engine::AudioMixer>();
    bool ok = m->Load(kMixerAsset);
    auto s = std::make_shared<engine::SoundManager>(std::move(device), m);
    ok = s->LoadBank(kBankAsset) && ok;
    mixer = std::move(m);
    sounds = std::move(s);
    return ok;
}

// The setters work through _inst, which Awake has filled by now.
void AudioManager::Start() {
    if (!mixer || !LoadSettingsVolumes) return;
    auto volumes = LoadSettingsVolumes();
    if (!volumes) return;
    SetMasterVolume(volumes->master);
    SetMusicVolume(volumes->music);
    SetSfxVolume(volumes->sfx);
}

// Unscaled time keeps audio advancing at its normal rate when the game's time scale changes.
void AudioManager::Update() {
    if (sounds) sounds->Update(engine::Time::unscaledDeltaTime);
}

// Answers 0 dB both for a missing mixer and for a parameter the mixer does not give, so 0 is no
// proof that the name exists.
float AudioManager::GetParameter(std::string_view name) {
    if (!_inst || !_inst->mixer) return 0.f;
    return _inst->mixer->GetFloat(name).value_or(0.f);
}

void AudioManager::SetParameter(std::string_view name, float db) {
    if (!_inst || !_inst->mixer) return;
    _inst->mixer->SetFloat(name, db);
}

float AudioManager::MasterVolume() {
    return GetParameter("MasterVolume");
}
void AudioManager::SetMasterVolume(float db) {
    SetParameter("MasterVolume", db);
}
float AudioManager::MusicVolume() {
    return GetParameter("MusicVolume");
}
void AudioManager::SetMusicVolume(float db) {
    SetParameter("MusicVolume", db);
}
float AudioManager::SfxVolume() {
    return GetParameter("SFXVolume");
}
void AudioManager::SetSfxVolume(float db) {
    SetParameter("SFXVolume", db);
}

// Unmuting sets 0 dB, whatever level was held before muting.
void AudioManager::MuteMusic(bool state) {
    engine::Log::Info(engine::Str("MuteMusic=", state ? "True" : "False"));
    SetMusicVolume(state ? kMuted : 0.f);
}

void AudioManager::MuteSfx(bool state) {
    engine::Log::Info(engine::Str("MuteSfx=", state ? "True" : "False"));
    SetSfxVolume(state ? kMuted : 0.f);
}

// The name is recorded even without sounds, so asking again for the same list returns early and
// does not restart it.
void AudioManager::SwitchBgm(const std::string& bgmName) {
    if (!_inst || bgmName == _inst->_currentBgm) return;
    if (_inst->sounds) _inst->sounds->PlayPlaylist(bgmName);
    _inst->_currentBgm = bgmName;
}

// A cue skipped because it is already playing stays out of playedCues; one asked for without
// sounds is still recorded.
void AudioManager::Play(const char* cue, bool unlessPlaying) {
    if (!_inst) return;
    auto* s = _inst->sounds.get();
    if (unlessPlaying && s && s->IsCuePlaying(cue)) return;
    _inst->playedCues.push_back(cue);
    if (s) s->PlayCue(cue);
}

void AudioManager::PlaySoundBlockAppear() {
    Play(AudioCues::BlockAppear, true);
}
void AudioManager::PlaySoundSpinModeFadeInOut() {
    Play(AudioCues::SpinModeFadeInOut, true);
}
void AudioManager::PlaySoundSpinModel() {
    Play(AudioCues::SpinModel, false);
}
void AudioManager::PlaySoundPlaceTrack() {
    Play(AudioCues::PlaceTrack, false);
}
void AudioManager::PlaySoundPlaceNoneTrack() {
    Play(AudioCues::PlaceNoneTrack, false);
}
void AudioManager::PlaySoundTrainStart() {
    Play(AudioCues::TrainStart, false);
}
void AudioManager::PlaySoundTrainCrash() {
    Play(AudioCues::TrainCrash, false);
}
void AudioManager::PlaySoundAddToy() {
    Play(AudioCues::AddToy, false);
}

// Resuming returns before Play, so playedCues gains an entry for a fresh start but not for a
// resume.
void AudioManager::PlaySoundTrainRunning() {
    if (!_inst) return;
    auto* s = _inst->sounds.get();
    if (s && s->IsCuePlaying(AudioCues::TrainRunning)) {
        s->ResumeCue(AudioCues::TrainRunning);
        return;
    }
    Play(AudioCues::TrainRunning, false);
}

// Pausing instead of stopping lets PlaySoundTrainRunning continue the same cue.
void AudioManager::StopSoundTrainRunning() {
    if (_inst && _inst->sounds) _inst->sounds->PauseCue(AudioCues::TrainRunning);
}

}  // namespace TamselPuzzle
