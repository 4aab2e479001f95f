// The run of the trains: the run state, the graph's commands and polls, and the turn loop that moves the
// trains half a block per turn, looks for collisions at the half-turn and fires triggers at the turn end.
//
// The run graph (assets/graphs/run.json) drives it: events go in through FsmEvent, the graph calls the
// NC_ commands and polls NC_Run0/1/2. Poll results: 0 keep polling (or, from NC_Run0, a car on a closed
// clock tower), 1 goal, 2 accident or stopped train, 3 a turn started, 4 the half-turn is passed.
// The buildings' work inside a turn is StationService's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "world/automaton/AutoState.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ToyStackList.h"

namespace engine {
class FsmRunner;
}

namespace TamselPuzzle {

class TrackObject;
class Train;

class AutomatonSystem : public engine::Component {
  public:
    static inline AutomatonSystem* Inst = nullptr;
    static inline AutoState _state = AutoState::Stop;
    static inline bool _goalFinishTriggered = false;

    static constexpr float TickSpeed = 4.0f;
    static constexpr float GridTime = 0.5f;
    static constexpr const char* FsmUiPlay = "ui play";
    static constexpr const char* FsmUiStop = "ui stop";
    static constexpr const char* FsmUiPause = "ui pause";
    static constexpr const char* FsmForceStop = "force stop";
    static constexpr const char* FsmAppResume = "app resume";
    static constexpr const char* FsmOnFinishUIModify = "FsmOnFinishUIModify";

    // The goals of the run with their finished counts; empty until the goal manager fills it.
    ToyStackList GoalList;

    float _tickProgress = 0.f;
    engine::FsmRunner* _fsmOwner = nullptr;
    bool _justCrashed = false;
    bool _runningWhenUnfocus = false;
    // The last poll found a car on a closed clock tower; the graph asks through NC_Is_Crash_Static.
    bool _crashStatic = false;

    // Queries
    static bool JustCrashed() { return Inst != nullptr && Inst->_justCrashed; }
    static bool IsRunning() { return _state == AutoState::Run; }
    static bool IsStopped() { return _state == AutoState::Stop; }
    static bool IsPaused() { return _state == AutoState::Pause; }
    static bool IsGoalFinished();

    // Events to the run graph
    static void FsmEvent(const std::string& eventName);
    static void OnUiPlay() { FsmEvent(FsmUiPlay); }
    static void OnUiStop() { FsmEvent(FsmUiStop); }
    static void OnUiPause() { FsmEvent(FsmUiPause); }
    // Nothing is sent while stopped.
    static void ForceStop();
    void OnAppUnFocus();
    void OnAppFocus();

    // Commands of the run graph
    static void NC_Go_Running();
    static void NC_Go_Stop();
    static void NC_Go_Pause();
    static void NC_Resume_Running();
    static void NC_On_Goal();
    static void NC_On_Accident();
    static int NC_Run0();
    static int NC_Run1();
    static int NC_Run2();
    static bool NC_Is_Crash_Static();

    // Registers the commands above (and IsGoalFinished) with the graph runner's registry by their
    // "AutomatonSystem.<name>" names. Safe to call more than once.
    static void RegisterCommands();
    // The run graph asset's path.
    static std::string RunGraphPath();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The turn, step by step (the polls call these; tests and benchmarks may too).
    // Turn start: true when some train stopped.
    bool _turnStart();
    // Places the moving cars for the current phase.
    void _placeMovingCars();
    // True on a collision (its pop-up shown).
    bool _checkCollision();
    // False on a trigger accident.
    bool _turnEnd();
    // A car stands on a closed clock tower.
    bool _isOnClosedClockTower();
    // The cells of up to count pieces ahead of fromTrack in the travel direction.
    static std::vector<HexMapTools::HexCoordinates> _getTracksAhead(const TrackObject* fromTrack,
                                                                    bool trainForward, int count);
    // The same walk without allocating: fills up to count cells and their pieces, returns how many.
    struct PieceAhead {
        HexMapTools::HexCoordinates cell;
        TrackObject* piece = nullptr;
    };
    static int _walkTracksAhead(const TrackObject* fromTrack, bool trainForward, int count, PieceAhead* out);

  private:
    static int _afterTurnStart(bool stopped, const char* clockTowerError);
    static float _step();
    static void _resetStep();
    static void _runStart();
    static void _stopStep();
    static void _pauseStep();
    static void _playMusic(const char* name);
    void _moveHooks();
    // Decides whether and where one train moves this turn; false when it does not move.
    bool _startTrain(Train& train, bool& stopped);
};

}  // namespace TamselPuzzle
