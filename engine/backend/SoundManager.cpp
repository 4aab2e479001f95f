// Named sound cues and music play lists.
#include "engine/backend/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine {

// Bank entries become named cues and play lists, and play requests become device voices started at
// the gain of the entry's mixer group. Each cue keeps the ids of the voices it started, so later
// pause, stop and gain calls can reach them. Music has a single voice, and currentList_ decides
// whether Update keeps it going. Update has to run regularly to drop finished voices, pass on
// mixer changes and start the next music clip. A null mixer is replaced by a new one; the device
// is used unchecked and must not be null.
SoundManager::SoundManager(std::unique_ptr<AudioDevice> device, std::shared_ptr<AudioMixer> mixer)
    : device_(std::move(device)), mixer_(mixer ? std::move(mixer) : std::make_shared<AudioMixer>()) {}

// Keeps what it can, so entries may be loaded even when the result is false. An unknown group or a
// clip that fails to load spoils the result, but the entry stays if it has a name and another
// clip.
bool SoundManager::LoadBank(std::string_view assetName) {
    auto parsed = Assets::LoadJson(assetName);
    if (!parsed) {
        Log::Error(parsed.error);
        return false;
    }
    Json::Reader r(parsed.value, std::string(assetName));
    bool ok = true;
    auto readEntries = [&](std::string_view field, std::vector<Entry>& into, bool isList) {
        for (auto& e : r.Objects(field)) {
            Entry entry;
            entry.name = e.String("name");
            entry.group = e.String("group");
            // A looping music voice would stay active, and Update would not see the end that moves
            // the list on.
            entry.loop = !isList && e.Bool("loop", false);
            if (!mixer_->HasGroup(entry.group)) {
                Log::Error(Str("file ", assetName, ": '", entry.name, "' names unknown mixer group '",
                               entry.group, "'"));
                ok = false;
            }
            const auto* clips = e.Array("clips");
            for (std::size_t i = 0; clips && i < clips->size(); ++i) {
                const auto& c = (*clips)[i];
                if (!c.is_string()) {
                    e.Invalid(Str("clips[", i, "]"), "string");
                    continue;
                }
                if (auto id = device_->LoadClip(c.get<std::string>())) {
                    entry.clips.push_back(*id);
                } else {
                    ok = false;
                }
            }
            // Stored entries have at least one clip; the modulo by clips.size() in PlayCue and
            // StartListClip relies on it.
            if (entry.name.empty() || entry.clips.empty()) {
                Log::Error(Str("file ", assetName, ": an entry of ", field, " has no name or no clip"));
                ok = false;
                continue;
            }
            into.push_back(std::move(entry));
        }
    };
    readEntries("cues", cues_, false);
    readEntries("playlists", lists_, true);
    if (!r.Ok()) Log::Error(r.ErrorText());
    return ok && r.Ok();
}

// The first match wins: of two cues with the same name, the one loaded first is used.
SoundManager::Entry* SoundManager::FindCue(std::string_view name) {
    for (auto& e : cues_)
        if (e.name == name) return &e;
    return nullptr;
}

const SoundManager::Entry* SoundManager::FindCue(std::string_view name) const {
    for (const auto& e : cues_)
        if (e.name == name) return &e;
    return nullptr;
}

const SoundManager::Entry* SoundManager::FindList(std::string_view name) const {
    for (const auto& e : lists_)
        if (e.name == name) return &e;
    return nullptr;
}

void SoundManager::Prune(Entry& e) const {
    std::erase_if(e.voices, [&](AudioDevice::VoiceId v) { return !device_->IsActive(v); });
}

bool SoundManager::PlayCue(std::string_view name) {
    Entry* e = FindCue(name);
    if (!e) {
        Log::Warning(Str("audio: no cue '", name, "'"));
        return false;
    }
    // With three clips the picks run 0, 1, 2, 0. The turn moves on even when the device then fails
    // to start a voice.
    auto clip = e->clips[e->next % e->clips.size()];
    e->next = (e->next + 1) % e->clips.size();
    auto voice = device_->Play(clip, mixer_->GroupGain(e->group), e->loop);
    if (!voice) return false;
    e->voices.push_back(*voice);
    return true;
}

bool SoundManager::IsCuePlaying(std::string_view name) const {
    const Entry* e = FindCue(name);
    if (!e) return false;
    return std::any_of(e->voices.begin(), e->voices.end(), [&](auto v) { return device_->IsActive(v); });
}

bool SoundManager::IsCuePaused(std::string_view name) const {
    const Entry* e = FindCue(name);
    // all_of is true for an empty list, so a cue with no active voice is ruled out first. Finished
    // voices not yet pruned are ignored: one finished and one paused voice count as paused.
    if (!e || !IsCuePlaying(name)) return false;
    return std::all_of(e->voices.begin(), e->voices.end(),
                       [&](auto v) { return !device_->IsActive(v) || device_->IsPaused(v); });
}

void SoundManager::PauseCue(std::string_view name) {
    if (Entry* e = FindCue(name))
        for (auto v : e->voices) device_->Pause(v);
}

void SoundManager::ResumeCue(std::string_view name) {
    if (Entry* e = FindCue(name))
        for (auto v : e->voices) device_->Resume(v);
}

void SoundManager::StopCue(std::string_view name) {
    if (Entry* e = FindCue(name)) {
        for (auto v : e->voices) device_->Stop(v);
        e->voices.clear();
    }
}

bool SoundManager::PlayPlaylist(std::string_view name) {
    // Checked before anything stops, so an unknown name leaves the current music sounding.
    if (!FindList(name)) {
        Log::Warning(Str("audio: no play list '", name, "'"));
        return false;
    }
    StopPlaylist();
    currentList_ = std::string(name);
    listIndex_ = 0;
    StartListClip();
    return true;
}

void SoundManager::StopPlaylist() {
    if (musicVoice_) device_->Stop(*musicVoice_);
    musicVoice_.reset();
    // An empty name keeps Update from starting another clip.
    currentList_.clear();
}

void SoundManager::StartListClip() {
    const Entry* list = FindList(currentList_);
    if (!list) return;
    // Wraps the index Update has raised: with two clips, 1 becomes 2 and then 0.
    listIndex_ %= list->clips.size();
    // If no voice starts, musicVoice_ is empty and the next Update tries the following clip.
    musicVoice_ = device_->Play(list->clips[listIndex_], mixer_->GroupGain(list->group), false);
}

void SoundManager::RefreshGains() {
    for (auto& e : cues_) {
        float gain = mixer_->GroupGain(e.group);
        for (auto v : e.voices) device_->SetGain(v, gain);
    }
    if (const Entry* list = FindList(currentList_); list && musicVoice_)
        device_->SetGain(*musicVoice_, mixer_->GroupGain(list->group));
}

void SoundManager::Update(float dt) {
    // The device goes first, so voices that end in this step are pruned and followed up in the
    // same call.
    device_->Update(dt);
    for (auto& e : cues_) Prune(e);
    if (mixerRevision_ != mixer_->revision()) {
        mixerRevision_ = mixer_->revision();
        RefreshGains();
    }
    if (!currentList_.empty() && (!musicVoice_ || !device_->IsActive(*musicVoice_))) {
        ++listIndex_;
        StartListClip();
    }
}

}  // namespace engine
