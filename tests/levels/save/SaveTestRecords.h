// Records with every field set to a value other than its constructor default.
#pragma once

#include "engine/io/Image.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/GameSaveSettings.h"
#include "levels/save/PlayerProgressData.h"

namespace TamselPuzzle::testing {

// Deterministic builders that hand tests one filled record of each kind: a map save with its
// thumbnail, the settings and the player's progress. Each call builds a fresh value, so a test may
// change its copy freely. FullMapRecord takes its 8 by 5 picture from TestImage, which derives
// each byte from its index alone; two calls with the same size therefore give equal pixels, and a
// test can rebuild the expected image instead of storing it. Byte 7 is 259, cut to 3; byte 32 is
// 1184 ^ 1 = 1185, cut to 161.
inline engine::Image TestImage(int w, int h) {
    engine::Image img(w, h);
    auto& px = img.Pixels();
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 37) ^ (i >> 5));
    return img;
}

inline GameSaveData FullMapRecord() {
    GameSaveData m;
    m.version = 5;
    m.difficult = 4;
    m.AutomatonPassed = true;
    m.InvisibleBlocks = {{1, 2}, {-3, 0}};
    m.BlockLevel1 = std::vector<IntVector2>{{9, 9}};
    // An explicit empty list beside the one-entry list above, so both shapes occur in one record.
    m.BlockLevel2 = std::vector<IntVector2>{};
    m.Levels.Add({1, 1}, 3);
    m.Levels.Add({-2, 5}, 9);
    m.Levels.Add({2147483647, -2147483647 - 1}, 1);  // the hash must wrap, not overflow
    GameSaveTrainData train;
    train.PartsCoords = {{0, 0}, {0, 1}};
    train.PartsID = {"train_head1", "train_cabin1"};
    train.PartsDirection = {true, false};
    train.IsInSolution = true;
    // The second train keeps its constructor defaults, so a filled and an untouched element stand
    // side by side.
    m.Trains = {train, GameSaveTrainData{}};
    m.SpecialBlocks = {{{2, -1}, true, "trigger", 2, 2, true}, {{3, 3}, false, "movable", 1, 120, false}};
    m.AttachObjects = {{{4, 4}, "Route", "track_straight", 5, true},
                       {{5, 5}, "Village", "village11", -2, false}};
    m.Factories = {{{6, 6}, "Factory", "manufacture", 3, 1, true, true}};
    GameSaveToyStack goal;
    goal.StackList = {{1, true, -1, true, 2, 1, true, 7}, {}};
    goal.Number = 9;
    m.GoalList = {goal};
    m.BlockTypeId = {1, 0};
    m.BlockTypeCoords = {{7, -7}, {8, -8}};
    auto shot = SaveTexture::FromImage(TestImage(8, 5));
    shot->filterMode = TextureFilterMode::Point;
    shot->anisoLevel = 3;
    shot->wrapModeU = TextureWrapMode::Clamp;
    shot->wrapModeV = TextureWrapMode::Mirror;
    shot->wrapModeW = TextureWrapMode::MirrorOnce;
    shot->mipMapBias = -0.5f;
    shot->name = "thumb";
    // Two bits together make 9, a combination and not a single flag.
    shot->hideFlags = static_cast<HideFlags>(1 | 8);
    m.ScreenShot = shot;
    m.Blocks = {{0, 0}, {1, 2}, {-3, 0}};
    m.envType = EnvType::Sand;
    // Both tables must exist before the loop below, which writes through the pointers.
    m.UsableResource = std::make_shared<UsableResourceTable>();
    m.ResourceLimit = std::make_shared<ResourceLimitTable>();
    for (ResType t : AllResTypes()) {
        m.UsableResource->Add(t, static_cast<int>(t) % 2 == 0);
        m.ResourceLimit->Add(t, static_cast<int>(t) * 3);
    }
    // The escapes are the three UTF-8 bytes of one character: 8 characters, but 10 bytes.
    m.info_title = "Bridge \xE6\xA1\xA5";
    m.info_author = "someone";
    // 300 bytes are more than a single length byte, at most 255, could count.
    m.info_desc = std::string(300, 'd');
    return m;
}

inline GameSaveSettings FullSettingsRecord() {
    GameSaveSettings s;
    s.VolumeMaster = -10.5f;
    s.VolumeMusic = -20.0f;
    s.VolumeSfx = -3.25f;
    s.Language = "zh-CN";
    s.quality = 2;
    s.resolution = 1;
    s.resolutionWidth = 1280;
    s.resolutionHeight = 720;
    s.windowed = false;
    s.framerate = 2;
    s.screenMargin = 48.0f;
    s.Vibration = false;
    s.muteMusic = true;
    s.muteSfx = true;
    s.last_login_user = "alice";
    return s;  // last_login_password is always empty
}

inline PlayerProgressData FullProgressRecord() {
    PlayerProgressData p;
    p.chapterProgress = 3;
    p.PlayingChapter = 2;
    p.levelPlayed = {"s_1", "s_2"};
    p.levelFinished = {"s_1"};
    p.chapterCoins = {3, 2, 1, 0, 0, 5};
    p.chapterStoryRead = {true, false, true, false, false, true};
    p.inChapterStoryRead.Add("s_1", true);
    p.hasPlayedEditorMode = true;
    p.levelCoinDict.Add("s_1", 3);
    p.handbookUnlock.Add("gate", true);
    p.readHandBook = {"gate"};
    p.popupLevelHandBook = {"s_1"};
    p.playedCloudMaps.Add("m123", true);
    p.mapFileTitleCaches.Add("map1.bytes", "My map");
    return p;
}

}  // namespace TamselPuzzle::testing
