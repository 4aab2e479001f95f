// The run of the trains: run state, graph commands, polls and the turn loop.
#include "world/automaton/AutomatonSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmRunner.h"
#include "levels/AudioManager.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneManager.h"
#include "ui/AutomatonPanel.h"
#include "ui/ScenePopupPanel.h"
#include "ui/ToyGoalListUi.h"
#include "world/Land.h"
#include "world/Port.h"
#include "world/automaton/StationService.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {

namespace {

using engine::Log;
using engine::Str;

glm::vec3 BlockPos(const LandBlock* block) {
    return block ? block->gameObject()->transform()->position() : glm::vec3(0.f);
}

// Prefers the block the piece knows it lies on and falls back to the land's block at the piece's
// cell. With no piece or no block the result is the origin, so a pop-up always gets a position.
glm::vec3 TrackBlockPos(const TrackObject* track) {
    if (!track) return glm::vec3(0.f);
    if (track->OnBlock) return BlockPos(track->OnBlock);
    return BlockPos(Land::Inst ? Land::Inst->GetBlock(track->Coords) : nullptr);
}

bool OnCell(const TrackObject* track, const HexMapTools::HexCoordinates& cell) {
    return track != nullptr && track->Coords == cell;
}

// Looks at CurrTrack only, so a car that is rolling towards the cell does not count until _turnEnd
// has made its target the current piece.
bool HasCarOn(const Train& train, const HexMapTools::HexCoordinates& cell) {
    for (const TrainPart* p : train.Parts)
        if (OnCell(p->CurrTrack, cell)) return true;
    return false;
}

// Folds three cases into null: no block, no station and an empty station. Callers therefore need
// one test before asking for the station's kind. The block keeps ownership.
Station* StationOf(LandBlock* block) {
    if (!block || !block->Station || block->Station->IsEmpty()) return nullptr;
    return block->Station.get();
}

// An invalid portal shares its group with more than one other portal.
bool IsPortalInvalid(const Land& land, const Station& portal) {
    // A proper pair counts 2 and passes, three portals count 3 and fail. A lone portal passes too,
    // so callers must also look for the pair block.
    return land.GetGroupPortalCount(portal.NumberPara1) > 2;
}

}  // namespace

// ---- queries and events

bool AutomatonSystem::IsGoalFinished() {
    // Once NC_On_Goal has set the flag this answers false, so the polls report a goal once until
    // _stopStep or Awake clears it. An empty goal list never counts as finished.
    if (_goalFinishTriggered || !Inst) return false;
    return !Inst->GoalList.IsEmptyList() && Inst->GoalList.Finished();
}

void AutomatonSystem::FsmEvent(const std::string& eventName) {
    if (!Inst || !Inst->_fsmOwner) {
        Log::Warning(Str("[AutomatonSystem] no run graph for event '", eventName, "'"));
        return;
    }
    Inst->_fsmOwner->SendEvent(eventName);
}

// Leaves _state alone: the event goes to the graph, and the state changes only when a command gets
// to _stopStep.
void AutomatonSystem::ForceStop() {
    if (_state == AutoState::Stop) return;
    FsmEvent(FsmForceStop);
}

void AutomatonSystem::OnAppUnFocus() {
    // A second call while away would see the pause we asked for; keep the first answer.
    _runningWhenUnfocus = _runningWhenUnfocus || _state == AutoState::Run;
    Log::Info(Str("[AutomatonSystem] OnAppUnFocus, running: ", _runningWhenUnfocus));
    FsmEvent(FsmUiPause);
}

void AutomatonSystem::OnAppFocus() {
    // A run the player had already paused before leaving stays paused on return.
    if (!_runningWhenUnfocus) return;
    Log::Info("OnAppResume");
    _runningWhenUnfocus = false;
    FsmEvent(FsmAppResume);
}

// ---- commands

void AutomatonSystem::NC_Go_Running() {
    Log::Info("NC_Go_Running");
    // The reset must come first: _runStart looks up the pieces at the cars' start cells, and those
    // have to be the pieces of the design state.
    _resetStep();
    _runStart();
    _playMusic("bgm_run");
}

void AutomatonSystem::NC_Go_Stop() {
    Log::Info("NC_Go_Stop");
    _resetStep();
    _stopStep();
    _playMusic("bgm_edit");
}

void AutomatonSystem::NC_Go_Pause() {
    Log::Info("NC_Go_Pause");
    _pauseStep();
}

// Neither resets the land nor touches _tickProgress, so the trains go on from the point in the
// turn where _pauseStep caught them.
void AutomatonSystem::NC_Resume_Running() {
    Log::Info("NC_Resume_Running");
    _state = AutoState::Run;
    AudioManager::PlaySoundTrainRunning();
    AutomatonPanel::SetButtonRun();
}

void AutomatonSystem::NC_On_Goal() {
    Log::Info("NC_On_Goal");
    _pauseStep();
    // Set before the event goes out, so that a poll coming after it cannot report the same goal
    // again.
    _goalFinishTriggered = true;
    FsmEvent(FsmUiPause);
    GameSceneManager::GoalFinished();
}

// Unlike NC_Go_Stop it does not call _resetStep, so this command does not put the land back to its
// design state, and _justCrashed stays set for JustCrashed.
void AutomatonSystem::NC_On_Accident() {
    Log::Info(Str("NC_On_Accident frame ", engine::Time::frameCount));
    if (Inst) Inst->_justCrashed = true;
    _stopStep();
    _playMusic("bgm_edit");
}

// Opens the first turn of a run; later turns are opened by NC_Run2. The progress is zeroed here
// because a stopped run can leave it anywhere.
int AutomatonSystem::NC_Run0() {
    Log::Info("NC_Run0");
    if (!Inst) return 2;
    Inst->_tickProgress = 0.f;
    Inst->_crashStatic = false;
    const bool stopped = Inst->_turnStart();
    return _afterTurnStart(stopped, "TODO : error start");
}

// Plays the first half of a turn. The cars are placed before the progress grows, so a poll shows
// the progress reached by the one before. With steps of 0.3 the progress goes 0.3, 0.6, and the
// second poll is the one that checks for collisions.
int AutomatonSystem::NC_Run1() {
    Log::Debug("NC_Run1");
    if (!Inst) return 2;
    Inst->_crashStatic = false;
    Inst->_placeMovingCars();
    Inst->_tickProgress += _step();
    if (Inst->_tickProgress < 0.5f) return 0;
    if (Inst->_checkCollision()) {
        AudioManager::PlaySoundTrainCrash();
        return 2;
    }
    return 4;
}

// Plays the second half, going on from the progress NC_Run1 left, then closes the turn and opens
// the next. From 0.6 with steps of 0.3 it reads 0.9, then 1.2, which ends the turn.
int AutomatonSystem::NC_Run2() {
    Log::Debug("NC_Run2");
    if (!Inst) return 2;
    Inst->_crashStatic = false;
    Inst->_placeMovingCars();
    Inst->_tickProgress += _step();
    if (Inst->_tickProgress <= 1.0f) return 0;
    // The order matters: _turnEnd moves the cars to their new pieces before the next _turnStart
    // plans from them, and a trigger accident is reported ahead of a finished goal.
    if (!Inst->_turnEnd()) return 2;
    if (IsGoalFinished()) return 1;
    const bool stopped = Inst->_turnStart();
    const int result = _afterTurnStart(stopped, "progress error");
    // The overshoot is dropped, not carried over: a turn that ended at 1.2 is followed by one
    // starting at 0.
    Inst->_tickProgress = 0.f;
    return result;
}

// Tells about the latest poll only, since every poll clears the flag first. The graph has to ask
// before it polls again.
bool AutomatonSystem::NC_Is_Crash_Static() {
    return Inst != nullptr && Inst->_crashStatic;
}

// The strings are the names the graph asset refers to, so renaming a method here must leave them
// as they are. The lambdas capture nothing and the commands look up Inst when called, so a
// registration outlives the scene's component.
void AutomatonSystem::RegisterCommands() {
    using engine::FsmCommands;
    FsmCommands::Register("AutomatonSystem.NC_Go_Running", [] { NC_Go_Running(); });
    FsmCommands::Register("AutomatonSystem.NC_Go_Stop", [] { NC_Go_Stop(); });
    FsmCommands::Register("AutomatonSystem.NC_Go_Pause", [] { NC_Go_Pause(); });
    FsmCommands::Register("AutomatonSystem.NC_Resume_Running", [] { NC_Resume_Running(); });
    FsmCommands::Register("AutomatonSystem.NC_On_Goal", [] { NC_On_Goal(); });
    FsmCommands::Register("AutomatonSystem.NC_On_Accident", [] { NC_On_Accident(); });
    FsmCommands::Register("AutomatonSystem.NC_Run0", [] { return NC_Run0(); });
    FsmCommands::Register("AutomatonSystem.NC_Run1", [] { return NC_Run1(); });
    FsmCommands::Register("AutomatonSystem.NC_Run2", [] { return NC_Run2(); });
    FsmCommands::Register("AutomatonSystem.NC_Is_Crash_Static", [] { return NC_Is_Crash_Static(); });
    FsmCommands::Register("AutomatonSystem.IsGoalFinished", [] { return IsGoalFinished(); });
}

std::string AutomatonSystem::RunGraphPath() {
    return (engine::Paths::AssetsDir() / "graphs" / "run.json").string();
}

// ---- lifecycle

void AutomatonSystem::Awake() {
    Inst = this;
    _state = AutoState::Stop;
    // Static, so a goal flag left by the last scene must not hide this scene's goal.
    _goalFinishTriggered = false;
    _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
}

void AutomatonSystem::Start() {
    _state = AutoState::Stop;
    // A second try, for a runner that was not yet on the object when Awake looked for it.
    if (!_fsmOwner) _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
}

void AutomatonSystem::LateUpdate() {
    // Done every frame whatever the run state, so the couplings also stay closed when
    // _placeMovingCars is not being polled.
    _moveHooks();
}

void AutomatonSystem::OnDestroy() {
    // A newer instance may already have put itself into Inst; clearing it then would cut off the
    // running scene.
    if (Inst == this) Inst = nullptr;
}

// ---- steps

float AutomatonSystem::_step() {
    // At TickSpeed 4 a frame of 0.05 s gives 0.2, and a turn lasts about a quarter of a second.
    // The cap keeps a long frame from skipping a half: a 1 s frame would give 4 but counts as 0.5,
    // so from 0 the half-turn is still met.
    return std::min(engine::Time::deltaTime * TickSpeed, 0.5f);
}

// Turns the outcome of _turnStart into a poll result. A stop with all goals finished counts as the
// goal, not as an accident. A closed clock tower gives 0, the same as "keep polling", so only
// _crashStatic tells the two apart.
int AutomatonSystem::_afterTurnStart(bool stopped, const char* clockTowerError) {
    if (stopped) return IsGoalFinished() ? 1 : 2;
    if (Inst->_isOnClosedClockTower()) {
        Log::Warning("Error crash static");
        Log::Warning(clockTowerError);
        Inst->_crashStatic = true;
        return 0;
    }
    return 3;
}

void AutomatonSystem::_resetStep() {
    Log::Info(Str("[AutomatonSystem] reset frame ", engine::Time::frameCount));
    if (Land::Inst) Land::Inst->ResetToDesignState();
    if (Inst) {
        Inst->GoalList.Reset();
        Inst->_justCrashed = false;
    }
    ToyGoalListUi::ResetGoalNumber();
    EditorUIManager::OnAutoReset();
    ScenePopupPanel::Hide();
}

void AutomatonSystem::_runStart() {
    AudioManager::PlaySoundTrainStart();
    AudioManager::PlaySoundTrainRunning();
    _state = AutoState::Run;
    if (Land* land = Land::Inst) {
        for (auto& train : land->TrainList)
            for (TrainPart* part : train->Parts) part->StartPlayAt(land->GetTrackAt(part->StartCoords));
        // Tests the station pointer directly instead of using StationOf, so empty stations are
        // reset as well.
        for (auto& [cell, block] : Land::StationBlocks)
            if (block && block->Station) block->Station->ResetAutomatonState();
    }
    EditorUIManager::OnAutoStart();
    if (Inst) Inst->_justCrashed = false;
}

void AutomatonSystem::_stopStep() {
    _state = AutoState::Stop;
    AudioManager::StopSoundTrainRunning();
    // Lets the next run report its goal again.
    _goalFinishTriggered = false;
    if (Land::Inst)
        for (auto& train : Land::Inst->TrainList) train->OnAutoStop();
}

void AutomatonSystem::_pauseStep() {
    _state = AutoState::Pause;
    AudioManager::StopSoundTrainRunning();
    AutomatonPanel::SetButtonPause();
    if (Land::Inst)
        for (auto& train : Land::Inst->TrainList) train->OnAutoPaused();
}

void AutomatonSystem::_playMusic(const char* name) {
    AudioManager::SwitchBgm(name);
}

void AutomatonSystem::_moveHooks() {
    if (!Land::Inst) return;
    for (auto& train : Land::Inst->TrainList) {
        const auto& parts = train->Parts;
        // Starts at the second car because the head has nothing in front of it. Each front
        // coupling is put on the rear coupling of the car ahead.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            engine::GameObject* hook = parts[i]->HookTargetObject;
            engine::GameObject* tail = parts[i - 1]->TailHookObject;
            if (hook && tail) hook->transform()->SetPosition(tail->transform()->position());
        }
    }
}

// A block takes two turns. From the centre a car runs the second half of CurrTrack, then the first
// half of TargetTrack. At t = 0.4 that is 0.5 + 0.2 = 0.7 of the current piece, or 0.2 of the
// target piece.
void AutomatonSystem::_placeMovingCars() {
    if (!Land::Inst) return;
    const float t = _tickProgress;
    for (auto& train : Land::Inst->TrainList) {
        if (!train->CanGoNextRoute) continue;
        const bool atCentres = train->GetCurrentProgress() < 0.5f;
        const auto& parts = train->Parts;
        // The poses just written, so the couplings need no matrices of the cars.
        glm::vec3 pos[2];
        glm::quat rot[2];
        bool placed[2] = {false, false};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            TrainPart* part = parts[i];
            // Two slots are enough, as a car is coupled only to the one ahead. Car 3 writes slot 1
            // and reads slot 0, which car 2 has just filled.
            const int cur = static_cast<int>(i & 1), prev = cur ^ 1;
            if (atCentres)
                placed[cur] =
                    part->RunOnTrack(part->CurrTrack, 0.5f + t / 2.f, part->CurrForward, pos[cur], rot[cur]);
            else
                placed[cur] =
                    part->RunOnTrack(part->TargetTrack, t / 2.f, part->TargetForward, pos[cur], rot[cur]);
            if (i == 0) continue;
            if (placed[cur] && placed[prev])
                part->CoupleTo(*parts[i - 1], &pos[prev], &rot[prev], &pos[cur], &rot[cur]);
            else
                part->CoupleTo(*parts[i - 1]);
        }
    }
}

bool AutomatonSystem::_turnStart() {
    Land* land = Land::Inst;
    if (!land) return false;
    // Both calls come before any train is planned, so whatever they change on a station is in
    // place when _startTrain reads its open state.
    StationService::ServeSubtractShops(*land);
    StationService::OpenGatePairs(*land);
    bool stopped = false;
    // The flag is shared and only ever set, so one stopped train does not keep the rest from being
    // planned.
    for (auto& train : land->TrainList) _startTrain(*train, stopped);
    return stopped;
}

// There are three outcomes. A train that moves gets its targets and CanGoNextRoute true. One that
// waits gets CanGoNextRoute false. One that stops also sets stopped, which ends the run. Needs
// Land::Inst, which _turnStart has checked.
bool AutomatonSystem::_startTrain(Train& train, bool& stopped) {
    Land& land = *Land::Inst;
    const bool atCentres = train.GetCurrentProgress() < 0.5f;
    if (atCentres) StationService::ServeCabins(train, GoalList);

    TrainPart* head = train.Head();
    if (!head) return false;
    TrackObject* headTrack = head->CurrTrack;
    if (!headTrack) {
        // A start cell that lost its piece: this train cannot go on, the run reports a stop.
        Log::Error("trainHeadRoute is null");
        train.CanGoNextRoute = false;
        stopped = true;
        return false;
    }
    LandBlock* headBlock = headTrack->OnBlock ? headTrack->OnBlock : land.GetBlock(headTrack->Coords);

    // A gate keeps the train it is already serving; a second train at the gate does not take it
    // over.
    if (Station* st = StationOf(headBlock); st && st->IsGate() && !st->HasServingTrain())
        st->ServingTrain = &train;
    if (atCentres) StationService::PlayEarlyAnimations(land, train);
    // Unlike a gate, a paint station passes to the newcomer. The claim follows
    // PlayEarlyAnimations, so that call still sees a newly arrived train as not yet served.
    if (Station* st = StationOf(headBlock); st && st->IsPaint() && !st->IsServingTrain(&train))
        st->ServingTrain = &train;

    // A head running forward leaves by the EndPort, otherwise by the StartPort. It then enters the
    // neighbour cell through the opposite port.
    const int exitPort = head->CurrForward ? headTrack->EndPort : headTrack->StartPort;
    const HexMapTools::HexCoordinates nextCell = headTrack->GetNeighbourCoordsFromPort(exitPort);
    TrackObject* next = land.GetTrackAt(nextCell);
    int entryPort = Port::GetOpposite(exitPort);

    if (!next) {
        train.CanGoNextRoute = false;
        ScenePopupPanel::PopEndOfTrack(BlockPos(headBlock));
        AudioManager::PlaySoundTrainCrash();
        stopped = true;
        return false;
    }

    // Shows the cars that the block at the end of this method hid in the turn before. It stands
    // ahead of the gate check, so a train that now has to wait is visible too.
    if (atCentres) {
        for (TrainPart* part : train.Parts) {
            if (!part->IsEnteringPortal) continue;
            part->ShowModel();
            part->IsEnteringPortal = false;
            part->PlayShowAnimation();
        }
    }

    LandBlock* nextBlock = next->OnBlock ? next->OnBlock : land.GetBlock(nextCell);
    bool throughPortal = false;
    if (Station* st = StationOf(nextBlock)) {
        // Nothing is remembered about the wait: the open state is read again at every turn start.
        if ((st->IsGate() || st->IsClockTower()) && !st->CurrentOpenState) {
            // Waits; not a stop.
            train.CanGoNextRoute = false;
            return false;
        }
        // An invalid or unpaired portal is driven over like plain track, and so is one entered
        // from its other side. If station and piece have the same Direction, the train must come
        // in by the StartPort to be taken through; if they differ, by the EndPort.
        if (st->IsPortal()) {
            LandBlock* pairBlock = land.GetPairPortalBlock(nextBlock);
            TrackObject* pairTrack = pairBlock ? land.GetTrackAt(pairBlock->Coords) : nullptr;
            Station* pair = StationOf(pairBlock);
            if (IsPortalInvalid(land, *st) || !pairTrack || !pair) {
                Log::Info(
                    Str("[AutomatonSystem] portal at ", nextCell.ToString(), " is invalid or unpaired"));
            } else if ((st->Direction == next->Direction) == (entryPort == next->StartPort)) {
                // The route is worked out in both turns of a block, so without this test the
                // portal animations would play twice.
                if (atCentres) {
                    train.PlayEnterPortalAnimation();
                    st->OnTrainGoInPortal();
                    pair->OnTrainGoOutPortal();
                }
                next = pairTrack;
                nextBlock = pairBlock;
                // Here next is already the pair's piece, so this compares the exit portal with its
                // own track. Moving the line above the assignment of next would compare it with
                // the entrance.
                entryPort = pair->Direction == next->Direction ? next->StartPort : next->EndPort;
                throughPortal = true;
            }
        }
    }

    if (!next->IsConnectedToPort(entryPort)) {
        Log::Info(Str("[AutomatonSystem] track at ", next->Coords.ToString(), " is not connected to port ",
                      entryPort));
        train.CanGoNextRoute = false;
        stopped = true;
        return false;
    }

    // Portals skip this because their two cells need not be neighbours. Elsewhere both sides must
    // have a real level: 1 and 1 pass, 1 and 0 stop the train, and so do -1 and -1 although they
    // are equal.
    if (!throughPortal) {
        const int exitLevel = headBlock ? headBlock->GetTrackPortLevel(exitPort) : -1;
        const int entryLevel = nextBlock ? nextBlock->GetTrackPortLevel(entryPort) : -1;
        if (exitLevel != entryLevel || exitLevel == -1 || entryLevel == -1) {
            Log::Info("different level");
            train.CanGoNextRoute = false;
            stopped = true;
            return false;
        }
    }

    train.CanGoNextRoute = true;
    head->TargetTrack = next;
    head->TargetForward = entryPort == next->StartPort;
    // Each car inherits the piece of the car ahead, so the train follows its head through portals
    // without further checks. With cars on C, B, A and the head bound for D, the targets are D, C,
    // B.
    for (std::size_t i = 1; i < train.Parts.size(); ++i) {
        train.Parts[i]->TargetTrack = train.Parts[i - 1]->CurrTrack;
        train.Parts[i]->TargetForward = train.Parts[i - 1]->CurrForward;
    }

    // Hides cars for the first half of a portal's piece; they reappear at its centre. The
    // direction test is the one used for the head above, with TargetForward standing for entry by
    // the StartPort.
    if (!atCentres) {
        for (TrainPart* part : train.Parts) {
            if (!part->TargetTrack) continue;
            LandBlock* tb = part->TargetTrack->OnBlock ? part->TargetTrack->OnBlock
                                                       : land.GetBlock(part->TargetTrack->Coords);
            Station* st = StationOf(tb);
            if (!st || !st->IsPortal()) continue;
            if (IsPortalInvalid(land, *st)) {
                Log::Info(Str("[AutomatonSystem] portal at ", tb->Coords.ToString(), " is invalid"));
                continue;
            }
            if (part->TargetForward == (st->Direction == part->TargetTrack->Direction) &&
                land.GetPairPortalBlock(tb)) {
                part->IsEnteringPortal = true;
                part->HideModel();
            }
        }
    }
    return true;
}

// Compares where each head is going with where all cars, its own train's included, are going. It
// relies on the targets set by _turnStart, so it must run before _turnEnd makes them current.
bool AutomatonSystem::_checkCollision() {
    Land* land = Land::Inst;
    if (!land) return false;
    for (auto& a : land->TrainList) {
        TrainPart* headA = a->Head();
        if (!headA || !headA->TargetTrack) continue;
        for (auto& b : land->TrainList) {
            // Two trains that both stand still cannot run into each other; this also skips a
            // standing train against itself.
            if (!a->CanGoNextRoute && !b->CanGoNextRoute) continue;
            TrainPart* headB = b->Head();
            // Block positions are read only for the pop-up: the check itself runs every turn.
            const bool headOn =
                headB && headA->TargetTrack == headB->CurrTrack && headA->CurrTrack == headB->TargetTrack;
            for (TrainPart* part : b->Parts) {
                if (part == headA || !part->TargetTrack) continue;
                // Equal targets also catch a train that has moved and now waits: _turnEnd made its
                // last target its current piece. Head-on means the two heads swap pieces, which
                // equal targets would miss; the midpoint then lies between the two blocks.
                if (headOn || headA->TargetTrack == part->TargetTrack) {
                    ScenePopupPanel::PopCrash(
                        (TrackBlockPos(headA->TargetTrack) + TrackBlockPos(part->TargetTrack)) * 0.5f);
                    return true;
                }
                // Only a train's own cars block a piece they are just leaving. On a ring of three
                // pieces with three cars all targets differ, yet the head enters the piece its
                // last car stands on, and that is a crash. Following another train closely is
                // allowed.
                if (a.get() == b.get() && headA->TargetTrack == part->CurrTrack) {
                    ScenePopupPanel::PopCrash(TrackBlockPos(headA->TargetTrack));
                    return true;
                }
            }
        }
    }
    return false;
}

// All trains are moved on before any trigger fires, so the accident test below sees the final
// position of every car, whatever the order of the list.
bool AutomatonSystem::_turnEnd() {
    Land* land = Land::Inst;
    if (!land) return true;

    for (auto& train : land->TrainList) {
        train->FinishTick();
        if (!train->FinishedTrack()) continue;
        for (TrainPart* part : train->Parts) {
            if (!part->TargetTrack) continue;
            part->CurrTrack = part->TargetTrack;
            part->CurrForward = part->TargetForward;
        }
    }

    // Offsets of this turn end per block, in the order the blocks were first turned.
    std::vector<std::pair<LandBlock*, int>> turned;
    for (auto& train : land->TrainList) {
        if (!train->FinishedTrack()) continue;
        TrainPart* head = train->Head();
        if (!head || !head->CurrTrack) continue;
        TriggerObject** found = land->Triggers.Find(head->CurrTrack->Coords);
        TriggerObject* trigger = found ? *found : nullptr;
        // The serving train is remembered so that a trigger fires once per passage, not again at
        // each turn end while the train is still on it.
        if (!trigger || trigger->ServingTrain == train.get()) continue;
        trigger->ServingTrain = train.get();
        const bool forward = trigger->Forward == head->CurrForward;
        // Running over the trigger against its direction turns the blocks the other way: a
        // TurnStep of 1 becomes -1.
        const int offset = forward ? trigger->TurnStep : -trigger->TurnStep;
        for (auto& entry : Land::RotatableBlocks) {
            const auto& cell = entry.first;
            auto* block = entry.second;
            if (!block || block->LogicGroup != trigger->LogicGroup) continue;
            // Blocks carrying a station or a trigger stay put even when their LogicGroup matches.
            if (StationOf(block) || land->Triggers.ContainsKey(cell)) continue;
            block->OffsetDirectionNotRotate(offset);
            block->AnimateRotateToCurrent();
            auto it = std::find_if(turned.begin(), turned.end(), [&](auto& e) { return e.first == block; });
            if (it == turned.end())
                turned.emplace_back(block, offset);
            else
                it->second += offset;
        }
    }
    for (auto& [block, sum] : turned) {
        // Opposite turns in the same turn end cancel out. With +1 from one train and -1 from
        // another the block ends where it was, so a car on it is no accident.
        if (sum == 0) continue;
        for (auto& train : land->TrainList) {
            if (!HasCarOn(*train, block->Coords)) continue;
            Log::Info(
                Str("[AutomatonSystem] trigger turned a block under a train at ", block->Coords.ToString()));
            ScenePopupPanel::PopTriggerAccident(BlockPos(block));
            // Leaves before clock towers are counted and stations and triggers released; those
            // steps belong to a turn that ended well.
            return false;
        }
    }

    StationService::CountClockTowers();
    StationService::ReleaseStations(*land);

    for (auto& [cell, trigger] : land->Triggers) {
        if (!trigger || !trigger->ServingTrain) continue;
        const HexMapTools::HexCoordinates triggerCell =
            trigger->ParentBlock ? trigger->ParentBlock->Coords : cell;
        // The trigger is freed only when the last car has left it, not just the head, and can then
        // fire for the same train again.
        if (!HasCarOn(*trigger->ServingTrain, triggerCell)) trigger->ServingTrain = nullptr;
    }
    return true;
}

// Counts any car, not just the head, and uses CurrTrack, so a tower that is closed while a train
// stands on it is found too.
bool AutomatonSystem::_isOnClosedClockTower() {
    Land* land = Land::Inst;
    if (!land) return false;
    bool found = false;
    for (auto& train : land->TrainList) {
        for (TrainPart* part : train->Parts) {
            if (!part->CurrTrack) continue;
            LandBlock* const* block = Land::StationBlocks.Find(part->CurrTrack->Coords);
            Station* st = block ? StationOf(*block) : nullptr;
            if (st && st->IsClockTower() && !st->CurrentOpenState) {
                Log::Info("Crashed On ClockTower");
                found = true;
            }
        }
    }
    return found;
}

std::vector<HexMapTools::HexCoordinates> AutomatonSystem::_getTracksAhead(const TrackObject* fromTrack,
                                                                          bool trainForward, int count) {
    std::vector<HexMapTools::HexCoordinates> cells;
    // Must stay ahead of the cast below, where a negative count would become a huge size.
    if (count <= 0) return cells;
    std::vector<PieceAhead> ahead(static_cast<std::size_t>(count));
    const int n = _walkTracksAhead(fromTrack, trainForward, count, ahead.data());
    for (int i = 0; i < n; ++i) cells.push_back(ahead[i].cell);
    return cells;
}

// The caller's array must have room for count entries. The starting piece is not written, and the
// walk ends at the first cell without a piece. Gates, portals and levels are ignored. A closed
// ring is not noticed: from A on a ring A, B, C a count of 5 gives B, C, A, B, C.
int AutomatonSystem::_walkTracksAhead(const TrackObject* fromTrack, bool trainForward, int count,
                                      PieceAhead* out) {
    if (!fromTrack || !Land::Inst) return 0;
    int n = 0;
    const TrackObject* piece = fromTrack;
    // The port the train came in by, so that GetOtherExitPort gives the one it will leave by.
    int entry = trainForward ? fromTrack->StartPort : fromTrack->EndPort;
    for (int i = 0; i < count && piece; ++i) {
        const int exit = piece->GetOtherExitPort(entry);
        const HexMapTools::HexCoordinates cell = piece->GetNeighbourCoordsFromPort(exit);
        TrackObject* next = Land::Inst->GetTrackAt(cell);
        piece = next;
        entry = Port::GetOpposite(exit);
        if (next) out[n++] = {cell, next};
    }
    return n;
}

}  // namespace TamselPuzzle
