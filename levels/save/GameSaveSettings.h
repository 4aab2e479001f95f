// The settings record (file "settings.SGP"): volumes, language, display and login name.
//
// `last_login_password` stays in the stored layout so older files still read, but it is always empty:
// set_login_info never keeps a password, and a value read from an older file is cleared at once (and the
// storage service writes the file again without it).
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

struct GameSaveSettings {
    float VolumeMaster = 0.0f;  // mixer levels in decibels
    float VolumeMusic = 0.0f;
    float VolumeSfx = 0.0f;
    std::string Language;
    int quality = 0;
    int resolution = 0;
    int resolutionWidth = 1920;
    int resolutionHeight = 1080;
    bool windowed = true;
    int framerate = 0;  // 0 platform default, 1 = 60 fps, 2 = 30 fps
    float screenMargin = 64.0f;
    bool Vibration = true;
    bool muteMusic = false;
    bool muteSfx = false;
    std::string last_login_user;
    std::string last_login_password;  // always empty
    // Not stored: the file just read held a password (cleared above), so it is to be written again.
    bool passwordDropped = false;

    // Keeps the account name only; the password is never stored.
    void set_login_info(std::string_view user, std::string_view password);

    bool operator==(const GameSaveSettings&) const = default;
};

template <>
struct SaveSchema<GameSaveSettings> {
    static constexpr std::string_view kTypeName = "GameSaveSettings";
    static constexpr auto Fields() {
        using T = GameSaveSettings;
        return std::make_tuple(
            SaveMember("VolumeMaster", &T::VolumeMaster), SaveMember("VolumeMusic", &T::VolumeMusic),
            SaveMember("VolumeSfx", &T::VolumeSfx), SaveMember("Language", &T::Language),
            SaveMember("quality", &T::quality), SaveMember("resolution", &T::resolution),
            SaveMember("resolutionWidth", &T::resolutionWidth),
            SaveMember("resolutionHeight", &T::resolutionHeight), SaveMember("windowed", &T::windowed),
            SaveMember("framerate", &T::framerate), SaveMember("screenMargin", &T::screenMargin),
            SaveMember("Vibration", &T::Vibration), SaveMember("muteMusic", &T::muteMusic),
            SaveMember("muteSfx", &T::muteSfx), SaveMember("last_login_user", &T::last_login_user),
            SaveMember("last_login_password", &T::last_login_password));
    }
    // A password that an older file holds is dropped, so it is never written back.
    static void AfterDecode(GameSaveSettings& s) {
        s.passwordDropped = !s.last_login_password.empty();
        s.last_login_password.clear();
    }
};

}  // namespace TamselPuzzle
