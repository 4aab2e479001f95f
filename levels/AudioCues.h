// The names under which the audio assets hold the game's cues and music play lists.
#pragma once

namespace TamselPuzzle::AudioCues {

inline constexpr const char* BlockAppear = "积木出现";
inline constexpr const char* SpinModeFadeInOut = "云雾消散";
inline constexpr const char* SpinModel = "调整轨道";
inline constexpr const char* PlaceTrack = "安置轨道";
inline constexpr const char* PlaceNoneTrack = "安置零件";
inline constexpr const char* TrainStart = "火车启动";
inline constexpr const char* TrainCrash = "火车事故";
inline constexpr const char* AddToy = "上缴积木";
inline constexpr const char* TrainRunning = "火车奔跑";

inline constexpr const char* BgmEdit = "bgm_edit";
inline constexpr const char* BgmRun = "bgm_run";

}  // namespace TamselPuzzle::AudioCues
