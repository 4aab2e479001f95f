// The map writer and reader, and the part of the storage service they lean on.
#include "levels/SystemTool.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <utility>

#include "engine/backend/Display.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/backend/Shell.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/Paths.h"
#include "engine/io/Files.h"

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/AudioManager.h"
#include "levels/BuildSettings.h"
#include "levels/DZView.h"
#include "levels/EditorUIManager.h"
#include "levels/Environment.h"
#include "levels/GameSceneManager.h"
#include "levels/LevelManager.h"
#include "levels/MapValidator.h"
#include "levels/MessageManager.h"
#include "levels/save/GameSaveDef.h"
#include "levels/save/MultiPlatformTool.h"
#include "levels/save/SaveFileStore.h"
#include "levels/save/SaveFormat.h"
#include "online/MapUploadForm.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "platform/Analytics.h"
#include "platform/PlatformManager.h"
#include "ui/MainMenuMap.h"
#include "ui/ToyGoalListUi.h"
#include "ui/UploadPanel.h"
#include "ui/WaitPanel.h"
#include "world/Land.h"
#include "world/Utils.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Def.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/SoloObject.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {

namespace {

using engine::Str;
using Cell = HexMapTools::HexCoordinates;

// Turns the map in the scene into a save record and back, and keeps the player's settings,
// progress, local maps and thumbnails on disk. Writing goes from GetSceneData through a screen
// capture at a frame's end to _writeMap or MultiPlatformTool::Save. Reading goes through _Load,
// which fills _loadedGameData and the current title, description and thumbnail, to
// LoadedGameDataToScene. The parts share the one component in Inst, set by Awake, and many static
// entry points return early without it. Captures run as routines, so their callers get control
// back before anything is written.
void LogInfo(const std::string& text) {
    engine::Log::Info("[SystemTool] " + text);
}
void LogWarning(const std::string& text) {
    engine::Log::Warning("[SystemTool] " + text);
}
void LogError(const std::string& text) {
    engine::Log::Error("[SystemTool] " + text);
}

Cell ToCell(const IntVector2& v) {
    return {v.x, v.y};
}
IntVector2 ToVector(const Cell& c) {
    return {c.x, c.y};
}

// The station types whose NumberPara1 is saved from the toy id of their Manufacture; GetSceneData
// asks this for the stations it writes.
bool IsProducer(StationType t) {
    return t == StationType::Produce || t == StationType::ProduceA || t == StationType::ProduceB;
}

// Null both when the station has no model and when the model has no StationObject, so callers test
// the result before they use it.
StationObject* StationView(const Station& s) {
    engine::GameObject* model = s.GetStationObject();
    return model ? model->GetComponent<StationObject>() : nullptr;
}

// The block at the cell; a missing one is made, with the repair logged.
LandBlock* BlockOrRepair(Land& land, const IntVector2& cell) {
    // Lets a load go on when a record names a cell that has no block in the scene.
    if (LandBlock* b = land.GetBlock(ToCell(cell))) return b;
    LogWarning("fix No block at " + ToCell(cell).ToString());
    return land.AddNewBlock(ToCell(cell), true);
}

// Indexed by the framerate option of the settings: 0 is the platform default, 1 gives 60 and 2
// gives 30. CurrentSettings keeps the index and not the rate, so a change of order here changes
// what stored options mean.
constexpr int kFrameRates[] = {engine::Display::kPlatformDefaultFrameRate, 60, 30};

// True when the file is gone afterwards (also when it was never there).
bool RemoveIfPresent(const std::filesystem::path& path) {
    // The overload with an error code does not throw, and a missing file leaves the code clear, so
    // only a real failure gives false.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

// Creates a missing folder, with the log line the map menu's users look for (only when it was made).
void EnsureFolder(const std::filesystem::path& dir) {
    // GetScreenShotDir and _listMapNames come through here on each call, so the usual case is this
    // return without a log line.
    if (MultiPlatformTool::Exists(dir.string())) return;
    if (MultiPlatformTool::CreateDirectory(dir.string())) {
        LogInfo("Created : " + dir.string());
    } else {
        LogWarning("cannot create the folder " + dir.string());
    }
}

// A record file that does not decode is moved aside under a name of its own (an earlier copy stays), so
// the next save does not destroy what may still be rescued.
void KeepDamagedAside(const std::filesystem::path& path) {
    std::string error;
    if (auto aside = engine::Files::MoveAside(path, ".damaged", &error)) {
        LogWarning("damaged file kept as " + aside->string());
    } else {
        LogWarning("cannot move the damaged file " + path.string() + " aside: " + error);
    }
}

// Zero stands for a failed stat; _Load then keeps the scene date it already had.
std::time_t LastWriteTime(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mtime;
}

// An index outside the list gives an empty name. ApplySettings compares the name with "Low", so
// such an index counts as not low.
std::string QualityName(int index) {
    const auto& names = engine::QualitySettings::names;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

}  // namespace

// ---- writer ----

GameSaveData SystemTool::GetSceneData() {
    // Builds the record by reading live objects only, so it can be taken before the UI or the mode
    // is switched for a capture. The thumbnail stays unset here and is added by the callers once
    // there is one.
    GameSaveData data;
    data.version = 5;
    data.AutomatonPassed = LevelManager::GetAutomatonPass();
    data.UsableResource = LevelManager::UsableRes;
    data.ResourceLimit = LevelManager::CurrentResLimit;
    data.info_title = GetCurrentSceneTitle();
    data.info_desc = GetCurrentSceneDesc();
    data.envType = Environment::CurrentEnvType;
    Land* land = Land::Inst;
    // Without a map the record still carries title, description, resources and environment, but no
    // blocks or objects.
    if (!land) return data;

    for (const auto& [cell, block] : land->Blocks) {
        const IntVector2 v = ToVector(cell);
        data.Blocks.push_back(v);
        // A hidden block is recorded by its cell alone, in both lists. The early continue drops
        // its level, type, turn mark, attachment and station, so none of them come back after a
        // load.
        if (!block->Visible) {
            data.InvisibleBlocks.push_back(v);
            continue;
        }
        // Level 0 is left out; the reader sets a level only for the cells listed here.
        if (block->Level > 0) data.Levels.Set(v, block->Level);
        if (block->BlockTypeId > 0) {
            // Two parallel lists: entry i of BlockTypeId belongs to entry i of BlockTypeCoords, so
            // both pushes have to stay together. The reader takes id 1 as water and other ids as
            // earth.
            data.BlockTypeCoords.push_back(v);
            data.BlockTypeId.push_back(block->BlockTypeId);
        }
        // Turn blocks are saved as special blocks of type "movable". Triggers share the list under
        // "trigger", and the reader walks it twice to take each kind at its proper time.
        if (block->IsRotatable()) {
            GameSaveSpecialBlockData e;
            e.Type = "movable";
            e.Coords = v;
            e.Group = block->LogicGroup;
            e.IsInSolution = block->IsRotatableInSolution();
            data.SpecialBlocks.push_back(std::move(e));
        }
        const AttachObject& attach = *block->AttachObject;
        if (!attach.IsEmpty()) {
            GameSaveAttachObjectData e;
            e.Coords = v;
            // A track keeps its start port and solution mark. A village or creature keeps its
            // direction and gets no solution mark from here, so the reader has nothing to skip it
            // by.
            if (attach.Type == AttachObjectType::Track) {
                const TrackObject* piece = attach.GetTrack();
                e.ObjectType = std::string(GameSaveDef::AttachObjectTrack);
                e.ObjectID = TrackObject::GetPoolId(piece->Type);
                e.Direction = piece->StartPort;
                e.IsInSolution = piece->IsInSolution();
            } else {
                e.ObjectType =
                    std::string(attach.Type == AttachObjectType::Village ? GameSaveDef::AttachObjectVillage
                                                                         : GameSaveDef::AttachObjectCreature);
                e.ObjectID = attach.PoolId;
                e.Direction = attach.Direction;
            }
            data.AttachObjects.push_back(std::move(e));
        }
        const Station& station = *block->Station;
        if (station.Catalog) {
            GameSaveFactoryData e;
            e.Coords = v;
            e.ID = Station::GetPoolId(station.TypeId);
            e.Type = *station.Catalog;
            e.Direction = station.Direction;
            e.Open = station.OpenState;
            const StationObject* view = StationView(station);
            e.IsInSolution = view && view->IsInSolution();
            // NumberPara1 has two sources: for a producer it is the toy id of its Manufacture, or
            // 0 when there is none, and for other stations it is their own number, which the
            // reader uses as a group or paint colour depending on the type.
            if (IsProducer(station.TypeId)) {
                const Manufacture* m = station.GetManufacture();
                e.NumberPara1 = m ? m->_toyId : 0;
            } else {
                e.NumberPara1 = station.NumberPara1;
            }
            data.Factories.push_back(std::move(e));
        }
    }

    // Triggers live in their own table and not in the block, hence the second pass. One on a
    // hidden block is left out, in step with the objects skipped above.
    for (const auto& [cell, trigger] : land->Triggers) {
        const LandBlock* block = land->GetBlock(cell);
        if (block && !block->Visible) continue;
        GameSaveSpecialBlockData e;
        e.Type = "trigger";
        e.Coords = ToVector(cell);
        e.Group = trigger->LogicGroup;
        e.Forward = trigger->Forward;
        e.Property = trigger->TurnStep;
        e.IsInSolution = trigger->IsInSolution();
        data.SpecialBlocks.push_back(std::move(e));
    }

    for (const auto& train : land->TrainList) {
        if (train->Parts.empty()) continue;
        GameSaveTrainData e;
        e.IsInSolution = train->IsInSolution();
        // The three lists run in parallel, one entry for each car in train order. Place and
        // direction come from the part's start values.
        for (const TrainPart* part : train->Parts) {
            e.PartsCoords.push_back(ToVector(part->StartCoords));
            e.PartsID.push_back(part->ModelPoolId);
            e.PartsDirection.push_back(part->StartForward);
        }
        data.Trains.push_back(std::move(e));
    }

    if (AutomatonSystem::Inst) {
        const ToyStackList& goals = AutomatonSystem::Inst->GoalList;
        // Goals are copied with their number and with the codes of the stack in list order.
        // Without an AutomatonSystem the record has no goals.
        for (int i = 0; i < goals.Count(); ++i) {
            GameSaveToyStack stack;
            stack.Number = goals.GetGoalNumber(i);
            for (const ToyCode& c : goals.GetGoalStack(i).CodeList) {
                GameSaveToyCode code;
                code.SourceType = static_cast<int>(c.SourceType);
                code.Cut = c.Cut;
                code.HeightScaled = c.HeightScaled;
                code.Polished = c.Polished;
                code.Subtract2 = c.Subtract2;
                code.Subtract1 = c.Subtract1;
                code.FullScaled = c.FullScaled;
                code.Color = c.Color;
                stack.StackList.push_back(code);
            }
            data.GoalList.push_back(std::move(stack));
        }
    }
    return data;
}

// ---- reader ----

void SystemTool::_refuse(const std::string& reason) {
    // The shared end for a map that cannot be used: the precise reason goes to the log only, while
    // the player gets the general message, if there is a MessageManager to show it.
    LogWarning("map refused: " + reason);
    if (MessageManager::Inst) MessageManager::Inst->Pop_Common_Message(MapRefusedTerm, 0, 0, 3, nullptr);
}

// Builds the record into the present Land in order of dependence: blocks, turn blocks,
// attachments, stations, trains, triggers, then goals and environment. Trains and triggers look up
// the track on their cell, so tracks have to be down before them. Nothing here clears the Land
// first; the record is added to what it holds. designRemovable says whether villages, creatures
// and stations may be removed afterwards.
bool SystemTool::LoadedGameDataToScene(GameSaveData& gameData, bool designRemovable) {
    Land* landPtr = Land::Inst;
    if (!landPtr) {
        LogWarning("no map in the scene to load into");
        return false;
    }
    Land& land = *landPtr;
    // The checks that can refuse the map come before the first change, so a refused record leaves
    // the scene as it was. The steps below use optional fields and block lookups without a test of
    // their own and count on this one.
    if (MapCheckResult check = MapValidator::Validate(gameData, &land); !check) {
        _refuse(check.reason);
        return false;
    }

    const bool editor = LevelManager::IsEditorMode();
    // Outside the editor the solution's objects are left for the player to build.
    auto skipped = [editor](bool inSolution) { return !editor && inSolution; };

    if (gameData.AutomatonPassed) {
        LevelManager::SetAutomatonPass();
    } else {
        LevelManager::CleanAutomatonPass();
    }

    // Room is made for the blocks already present plus those of the record, so the table need not
    // grow step by step in the loop.
    land.Blocks.Reserve(static_cast<std::size_t>(land.Blocks.Count()) + gameData.Blocks.size());
    for (const IntVector2& cell : gameData.Blocks) land.AddNewBlock(ToCell(cell), true);
    // Levels, hidden cells and types refer to blocks by cell, and each lookup is dereferenced at
    // once, so the blocks have to be added first.
    for (const auto& [cell, level] : gameData.Levels) land.GetBlock(ToCell(cell))->SetLevelAndHeight(level);
    for (const IntVector2& cell : gameData.InvisibleBlocks) land.GetBlock(ToCell(cell))->SetVisible(false);
    for (std::size_t i = 0; i < gameData.BlockTypeCoords.size(); ++i) {
        LandBlock* block = land.GetBlock(ToCell(gameData.BlockTypeCoords[i]));
        if (gameData.BlockTypeId[i] == 1) {
            block->LoadToWater();
        } else {
            block->LoadToEarth();
        }
    }

    // Turn blocks first: a trigger is refused on a turn block, and the pieces read their block's turn.
    for (const auto& e : gameData.SpecialBlocks) {
        LandBlock* block = BlockOrRepair(land, e.Coords);
        // The loaded mark is cleared for the block of each special entry, triggers too, before the
        // filter on the next line picks out the turn blocks to build.
        block->RotatableLoadedFromMap = false;
        // An entry with IsInSolution true is built in the editor, where skipped gives false, and
        // passed over in play, where it gives true.
        if (*e.Type != "movable" || skipped(e.IsInSolution)) continue;
        land.SetBlockRotatable(block, e.Group, false);
        block->RotatableLoadedFromMap = !designRemovable;
        block->SetRotatableInSolution(e.IsInSolution);
    }

    for (const auto& e : gameData.AttachObjects) {
        LandBlock* block = BlockOrRepair(land, e.Coords);
        const std::string& kind = *e.ObjectType;
        if (kind == GameSaveDef::AttachObjectTrack) {
            if (skipped(e.IsInSolution)) continue;
            TrackObject* piece = land.OverwriteTrack(block, TrackObject::GetType(*e.ObjectID), false, false);
            piece->SetLoadedFromMap(true);
            block->RotateRouteStartToPort(e.Direction);
            // A track is removable whatever designRemovable says; villages, creatures and stations
            // follow that argument.
            block->AttachObject->Removable = true;
            piece->SetInSolution(e.IsInSolution);
            piece->UpdateSolutionIcon();
            // The turn block got its solution mark in the loop above, before this track was on it,
            // so its icon is brought up to date here.
            if (block->IsRotatableInSolution()) block->UpdateRotatableSolutionIcon();
            continue;
        }
        if (kind == GameSaveDef::AttachObjectVillage) {
            block->AttachObject->NewVillage(*e.ObjectID, e.Direction);
        } else if (kind == GameSaveDef::AttachObjectCreature) {
            block->AttachObject->NewCreature(*e.ObjectID, e.Direction);
        } else {
            continue;
        }
        block->AttachObject->Removable = designRemovable;
        // Outside the editor the model's highlight is turned off. The model and its SoloObject may
        // each be absent, so both are tested.
        if (!editor) {
            engine::GameObject* solo = block->AttachObject->GetSoloSceneObject();
            if (SoloObject* view = solo ? solo->GetComponent<SoloObject>() : nullptr)
                view->DisableHighlight();
        }
    }

    for (auto& e : gameData.Factories) {
        if (skipped(e.IsInSolution)) continue;
        LandBlock* block = land.GetBlock(ToCell(e.Coords));
        // Here a missing cell is not repaired as in the loops for special blocks and attachments:
        // the station is dropped with a warning.
        if (!block) {
            LogWarning("No block at " + ToCell(e.Coords).ToString());
            continue;
        }
        // A record may carry the plain id "manufacture". It is resolved by its number: 0 gives
        // "manufacture_a" and 3, for instance, gives "manufacture_b". The change is made in
        // gameData itself, so the caller's record holds the new id afterwards.
        if (*e.ID == "manufacture") {
            e.ID = e.NumberPara1 != 0 ? "manufacture_b" : "manufacture_a";
            LogInfo("fix manufacture " + *e.ID);
        }
        Station& station = *block->Station;
        // Load comes before the branches below, which ask the station for its kind.
        station.Load(*e.ID, *e.Type);
        station.SetDirection(e.Direction);
        station.NumberPara1 = e.NumberPara1;
        // The saved number is applied by kind: a group for portals and gates, the toy id for a
        // manufacture, a colour for a paint station. Other stations just keep it in NumberPara1.
        if (station.IsPortal() || station.IsGate()) {
            station.SetFactoryGroup(e.NumberPara1);
        } else if (station.IsManufacture()) {
            if (Manufacture* m = station.GetManufacture()) {
                m->_toyId = e.NumberPara1;
                m->UpdateBlockType(0);
            }
        } else if (station.IsPaint()) {
            station.SetPaintColor(e.NumberPara1);
        }
        station.OpenState = e.Open;
        Land::StationBlocks.Set(block->Coords, block);
        station.Removable = designRemovable;
        station.SetLoadedFromMap(true);
        if (StationObject* view = StationView(station)) {
            view->SetInSolution(e.IsInSolution);
            view->UpdateSolutionIcon();
        }
    }

    for (const auto& e : gameData.Trains) {
        if (skipped(e.IsInSolution)) continue;
        // TrainList owns the train from here on; the plain pointer taken next is good only while
        // that entry stays in the list.
        land.TrainList.push_back(std::make_unique<Train>());
        Train* train = land.TrainList.back().get();
        train->SetLoadedFromMap(true);
        train->SetInSolution(e.IsInSolution);
        for (std::size_t i = 0; i < e.PartsCoords.size(); ++i) {
            // A car needs a track under it, and the first car without one ends the loop. With
            // tracks for cars 0 and 1 but none for car 2, the train keeps two cars, and later ones
            // are dropped even if their tracks exist.
            TrackObject* piece = land.GetTrackAt(ToCell(e.PartsCoords[i]));
            if (!piece) {
                LogWarning(Str("train data error: no track for car ", i, " at ",
                               ToCell(e.PartsCoords[i]).ToString()));
                break;
            }
            train->AddPart(e.PartsID[i], piece, e.PartsDirection[i]);
        }
        if (train->Parts.empty()) {
            // A train without a car has nothing to run; it is not kept.
            LogWarning("train data error: train without cars dropped");
            // The new train is still the last entry, so pop_back removes exactly this one; train
            // must not be used after it.
            land.TrainList.pop_back();
            continue;
        }
        train->UpdateSolutionIcon();
    }

    // The second walk over the same list, now for triggers, which take their track type from the
    // piece on their block.
    for (const auto& e : gameData.SpecialBlocks) {
        LandBlock* block = BlockOrRepair(land, e.Coords);
        // Kind and solution mark first: the solution's pieces are not built outside the editor.
        if (*e.Type != "trigger" || skipped(e.IsInSolution)) continue;
        TrackObject* piece = block->GetTrack();
        // Outside the editor this can happen when the track belongs to the solution and was
        // skipped above while the trigger does not; the trigger is then passed over.
        if (!piece) {
            LogWarning("trigger without a track at " + block->Coords.ToString() + ", skipped");
            continue;
        }
        TriggerObject* trigger = land.AddTrigger(block, e.Property, false, e.Forward);
        trigger->_trackType = piece->Type;
        trigger->UpdateModel();
        trigger->SetGroup(e.Group);
        trigger->SetLoadedFromMap(true);
        trigger->SetInSolution(e.IsInSolution);
        trigger->UpdateSolutionIcon();
    }

    // The manager gets the goals first, and the list display is then refreshed from it. Without a
    // GoalManager the rest of the map still loads.
    if (GoalManager::Inst) {
        GoalManager::LoadGoalData(gameData.GoalList);
        ToyGoalListUi::UpdateDisplayWithGoalManager();
    } else {
        LogWarning("<color=red>Missing GoalManager</color>");
    }

    Environment::SetEnv(gameData.envType);
    LevelManager::SetUsableResource(gameData.UsableResource.get());
    LevelManager::SetAllResourceLimit(gameData.ResourceLimit.get());
    land.OptimizeBlocks();
    return true;
}

// Reads the file and builds it with removable objects. Null means that the file could not be taken
// or that the scene refused the record; on success the caller shares _loadedGameData. The old
// capture is dropped at the start, so it is gone even when the load fails.
std::shared_ptr<GameSaveData> SystemTool::LoadFreeFile(const std::filesystem::path& path, bool) {
    CleanScreenshot();
    if (!_Load(path) || !_loadedGameData) return nullptr;
    if (!LoadedGameDataToScene(*_loadedGameData, true)) return nullptr;
    return _loadedGameData;
}

// Builds the record left by the last successful _Load without reading the file again; false when
// there is none or when the record is refused.
bool SystemTool::LoadedGameData2Scene(bool) {
    if (!Inst || !Inst->_loadedGameData) return false;
    return LoadedGameDataToScene(*Inst->_loadedGameData, true);
}

// ---- lifecycle ----

void SystemTool::Awake() {
    // Inst is set first because the loading of the progress below goes through it and returns at
    // once without it.
    Inst = this;
    if (!_dataFolderChecked) CheckDataFolderWritable();
    // Once a process: a save killed midway left its temporary file beside the player's files.
    static bool swept = false;
    if (!swept) {
        swept = true;
        RemoveStaleTemporaryFiles();
    }
    CurrentSceneDateTime = std::time(nullptr);
    _sceneLoadedTime = engine::Time::time;
    CheckAndLoadPlayerProgress();
    Def::CheckInit();
    // AudioManager asks for the stored volumes through this hook. The lambda captures nothing and
    // goes through Inst, so without a component it returns none; each call with one reads the
    // settings file again.
    AudioManager::LoadSettingsVolumes = []() -> std::optional<AudioVolumes> {
        if (!Inst) return std::nullopt;
        LoadSettings();
        const GameSaveSettings& s = Inst->CurrentSettings;
        return AudioVolumes{s.VolumeMaster, s.VolumeMusic, s.VolumeSfx};
    };
}

// Awake has normally loaded the progress already, and the check makes the first line a cheap
// repeat. loadSettingsOnStart decides whether the stored settings are applied here too, resolution
// included.
void SystemTool::Start() {
    CheckAndLoadPlayerProgress();
    InitList();
    if (loadSettingsOnStart) {
        LogInfo("load settings on start");
        LoadSettings();
        ApplySettings(true);
    }
}

void SystemTool::OnDestroy() {
    // A component that is no longer current must leave Inst and the volume hook alone, since both
    // then serve its successor.
    if (Inst != this) return;
    Inst = nullptr;
    AudioManager::LoadSettingsVolumes = nullptr;
}

// ---- files ----

std::filesystem::path SystemTool::PersistentDataPath() {
    return MultiPlatformTool::PersistentDataPath();
}

std::filesystem::path SystemTool::SettingsPath() {
    return PersistentDataPath() / SettingsFileName;
}

std::filesystem::path SystemTool::PlayerProgressPath() {
    return PersistentDataPath() / BuildSettings::GetPlayerProgressFileName();
}

std::filesystem::path SystemTool::PlayerMapDir() {
    return PersistentDataPath() / PlayerMapsFolder;
}

std::filesystem::path SystemTool::PlayerMapPath(const std::string& mapName) {
    return PlayerMapDir() / (mapName + MapFileExtension);
}

bool SystemTool::CheckDataFolderWritable() {
    // Set whatever the result will be, so that Awake does not repeat the test while the flag
    // stands.
    _dataFolderChecked = true;
    const auto dir = PersistentDataPath();
    std::string error;
    bool ok = engine::Files::CreateDirectories(dir);
    if (!ok) {
        std::error_code ec;
        error = std::filesystem::exists(dir, ec) ? "it is a file, not a folder"
                                                 : "the folder cannot be made there";
    } else {
        // A folder that exists may still refuse writes, so an empty probe file is really written.
        // The result is in ok before the probe is removed, and the outcome of the removal is not
        // looked at.
        const auto probe = dir / ".write_check";
        ok = engine::Files::WriteAtomicText(probe, "", &error);
        engine::Files::Remove(probe);
    }
    if (!ok) {
        LogError("the player's files (settings, progress, maps) cannot be written to the data folder " +
                 dir.string() + ": " + error + "; nothing will be saved this time");
    }
    return ok;
}

// ---- settings ----

void SystemTool::LoadSettings() {
    // Starts from defaults taken partly from the running engine, lays the file over them and
    // bounds the result. The outcome only lands in CurrentSettings; putting it into effect is the
    // work of ApplySettings.
    if (!Inst) return;
    GameSaveSettings defaults;
    defaults.VolumeMaster = AudioManager::MasterVolume();
    defaults.VolumeMusic = AudioManager::MusicVolume();
    defaults.VolumeSfx = AudioManager::SfxVolume();
    defaults.windowed = false;
    defaults.resolution = 0;
    defaults.resolutionWidth = 1280;
    defaults.resolutionHeight = 720;
    defaults.quality = engine::QualitySettings::level;
    // At first start the game speaks the system's language.
    defaults.Language = engine::Localization::LanguageOfLocale(engine::Localization::SystemLocale());
    defaults.screenMargin = 64.f;
    defaults.Vibration = true;
    defaults.muteMusic = false;
    defaults.muteSfx = false;

    const auto path = SettingsPath();
    GameSaveSettings s = defaults;
    try {
        // value_or covers the case that Load gives no record. A file that does not decode arrives
        // as an exception instead and is moved aside below.
        s = MultiPlatformTool::Load<GameSaveSettings>(path.string(), defaults).value_or(defaults);
        if (s.passwordDropped) {
            // An older version kept the password; it must not stay on disk.
            s.passwordDropped = false;
            if (MultiPlatformTool::Save(path.string(), s)) {
                LogInfo("settings file written again without the stored password");
            } else {
                LogWarning("the settings file still holds a stored password: it cannot be written");
            }
        }
    } catch (const std::exception& e) {
        LogWarning(Str("settings file unreadable, using the defaults: ", e.what()));
        // When Load threw, the assignment to s did not take place, so s still holds the defaults
        // and the method goes on with them.
        KeepDamagedAside(path);
    }
    // Lower bounds for odd values in the file: 320 x 200 becomes 640 x 360. The upper bound is
    // left to SetResolution, which compares with the platform's maximum.
    s.resolutionWidth = std::max(640, s.resolutionWidth);
    s.resolutionHeight = std::max(360, s.resolutionHeight);
    // On mobile the stored size does not count: the platform's maximum, turned to landscape,
    // replaces it, and windowed is forced off.
    if (PlatformManager::IsMobile()) {
        int w = PlatformManager::resMaxWidth, h = PlatformManager::resMaxHeight;
        PlatformManager::NormalizeLandscapeResolution(w, h);
        s.windowed = false;
        s.resolutionWidth = w;
        s.resolutionHeight = h;
    }
    Inst->CurrentSettings = std::move(s);
    LogInfo(Str("LoadSettings : resolution ", Inst->CurrentSettings.resolutionWidth, " x ",
                Inst->CurrentSettings.resolutionHeight));
}

// Pushes CurrentSettings into the engine. With setResolution false the display size is left alone,
// while volumes, quality, frame rate and the full screen flag are still set.
void SystemTool::ApplySettings(bool setResolution) {
    const bool mobile = PlatformManager::IsMobile();
    AudioManager::SetMasterVolume(CurrentSettings.VolumeMaster);
    AudioManager::SetMusicVolume(CurrentSettings.VolumeMusic);
    AudioManager::SetSfxVolume(CurrentSettings.VolumeSfx);
    if (mobile) {
        AudioManager::MuteMusic(CurrentSettings.muteMusic);
        AudioManager::MuteSfx(CurrentSettings.muteSfx);
        // Mobile knows two presets: a stored level named "Low" picks the performance mode, and any
        // other, a middle one included, the quality mode. Both presets write quality and framerate
        // back into the current settings, so the general lines further down apply the preset's
        // values and not the stored ones.
        if (QualityName(CurrentSettings.quality) == "Low") {
            SetPerformanceMode();
        } else {
            SetQualityMode();
        }
        LogInfo("keeping the system language on this device");
    } else if (!CurrentSettings.Language.empty()) {
        engine::Localization::SetLanguage(CurrentSettings.Language);
    }
    if (setResolution) SetResolution(CurrentSettings.resolutionWidth, CurrentSettings.resolutionHeight);
    engine::Display::fullScreen = mobile || !CurrentSettings.windowed;
    // A level index from an edited file is kept within the levels that exist.
    const int levels = static_cast<int>(engine::QualitySettings::names.size());
    // With 3 levels a stored 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at
    // 0 for an empty list, since clamp needs bounds in order.
    engine::QualitySettings::level = std::clamp(CurrentSettings.quality, 0, std::max(0, levels - 1));
    SetFramerate(CurrentSettings.framerate);
    LogInfo(Str("ApplySettings : quality ", engine::QualitySettings::level, ", framerate option ",
                CurrentSettings.framerate, ", full screen ", engine::Display::fullScreen));
}

// Language, music and effect volumes and quality are taken from the running engine first, so
// changes made there are stored too. The other fields go out as they stand in CurrentSettings.
void SystemTool::SaveSettings() {
    if (!Inst) return;
    GameSaveSettings& s = Inst->CurrentSettings;
    s.Language = engine::Localization::CurrentLanguage();
    s.VolumeMusic = AudioManager::MusicVolume();
    s.VolumeSfx = AudioManager::SfxVolume();
    s.quality = engine::QualitySettings::level;
    MultiPlatformTool::Save(SettingsPath().string(), s);
}

void SystemTool::SetQuality(const std::string& name) {
    const auto& names = engine::QualitySettings::names;
    const auto it = std::find(names.begin(), names.end(), name);
    // An unknown name changes nothing; a known one is stored by its index in names.
    if (it == names.end()) return;
    engine::QualitySettings::level = static_cast<int>(it - names.begin());
    if (Inst) Inst->CurrentSettings.quality = engine::QualitySettings::level;
}

void SystemTool::SetFramerate(int option) {
    engine::Display::vSyncCount = 0;
    // An option outside the table, such as 3 or -1, leaves the target rate unchanged but is still
    // stored in CurrentSettings.
    if (option >= 0 && option < static_cast<int>(std::size(kFrameRates)))
        engine::Display::targetFrameRate = kFrameRates[option];
    if (Inst) Inst->CurrentSettings.framerate = option;
}

void SystemTool::SetQualityMode() {
    SetQuality("High");
    // Option 2 is 30 frames a second: this mode goes with the high level and the lower rate.
    SetFramerate(2);
}

void SystemTool::SetPerformanceMode() {
    SetQuality("Low");
    // Option 1 is 60 frames a second, paired with the low level.
    SetFramerate(1);
}

// Sets the display size and stores what was really set, which may differ from the request.
void SystemTool::SetResolution(int width, int height) {
    int maxW = PlatformManager::resMaxWidth, maxH = PlatformManager::resMaxHeight;
    int w = width, h = height;
    bool full = engine::Display::fullScreen;
    if (PlatformManager::IsMobile()) {
        PlatformManager::ApplyMobileLandscapeOrientation();
        // The requested size is ignored on mobile: the maximum, turned to landscape, is used at
        // full screen.
        PlatformManager::NormalizeLandscapeResolution(maxW, maxH);
        w = maxW;
        h = maxH;
        full = true;
        if (Inst) Inst->CurrentSettings.windowed = false;
        LogInfo(Str("set mobile landscape resolution to max : ", w, "x", h));
    } else if (width <= maxW && height <= maxH) {
        LogInfo(Str("set resolution : ", w, " x ", h));
    } else {
        LogInfo(
            Str(width, " x ", height, " is invalid > ", maxW, " x ", maxH, ", set to ", maxW, " x ", maxH));
        // One side over the limit replaces both. With a maximum of 1920 x 1080, a request for 2560
        // x 1080 and one for 1000 x 1200 both end as 1920 x 1080.
        w = maxW;
        h = maxH;
    }
    engine::Display::SetResolution(w, h, full);
    if (Inst) {
        Inst->CurrentSettings.resolutionWidth = w;
        Inst->CurrentSettings.resolutionHeight = h;
    }
}

// ---- progress ----

void SystemTool::CheckAndLoadPlayerProgress() {
    if (!_playerProgressLoaded) LoadPlayerProgress();
}

void SystemTool::LoadPlayerProgress() {
    if (!Inst) return;
    const auto path = PlayerProgressPath();
    try {
        Inst->PlayerProgress =
            MultiPlatformTool::Load<PlayerProgressData>(path.string(), PlayerProgressData{})
                .value_or(PlayerProgressData{});
        // ValidData runs inside the try, so a record that makes it throw is treated like a file
        // that does not decode.
        Inst->PlayerProgress.ValidData();
    } catch (const std::exception& e) {
        LogWarning(Str("progress file unreadable, starting fresh: ", e.what()));
        KeepDamagedAside(path);
        Inst->PlayerProgress = PlayerProgressData{};
    }
    // Set after a failure too, so that CheckAndLoadPlayerProgress does not come back to a file
    // already moved aside.
    Inst->_playerProgressLoaded = true;
    LogInfo("LoadPlayerProgress : " + path.string());
}

void SystemTool::SavePlayerProgress() {
    if (!Inst) return;
    // Saving progress that was never loaded would put empty data over the player's file, so the
    // load is done first.
    if (!Inst->_playerProgressLoaded) {
        LogInfo("player progress not loaded yet, loading it first");
        LoadPlayerProgress();
    }
    const auto path = PlayerProgressPath();
    bool saved = false;
    try {
        // The save can fail by its result or by an exception. Both end in a warning, and the
        // caller is not told.
        saved = MultiPlatformTool::Save(path.string(), Inst->PlayerProgress);
        if (!saved) LogWarning("player progress not saved to " + path.string());
    } catch (const std::exception& e) {
        LogWarning(Str("player progress not saved: ", e.what()));
    }
    // Only a write that happened is reported as saved.
    if (saved) LogInfo("<color=Aqua>Player Progress Saved -> " + path.string() + "</color>");
}

void SystemTool::ProgressSetLevelFinished(const std::string& levelName, bool saveNow) {
    if (!Inst) return;
    PlayerProgressData& p = Inst->PlayerProgress;
    // Asked before SetLevelFinished below, since after it the level would already be in the list.
    // The event, with the seconds since the scene was loaded, is thus sent for the first finish
    // only.
    if (std::find(p.levelFinished.begin(), p.levelFinished.end(), levelName) == p.levelFinished.end()) {
        const float elapsed = engine::Time::time - Inst->_sceneLoadedTime;
        LogInfo(Str("first time level finished : ", levelName, " after ", elapsed, " s"));
        Analytics::CustomEvent("first_time_level_finished",
                               {{"level_id", levelName}, {"time_elapsed", elapsed}});
    }
    p.SetLevelCoin(levelName, 1);
    p.SetLevelFinished(levelName);
    // With saveNow false the change stays in memory until a later SavePlayerProgress.
    if (saveNow) SavePlayerProgress();
}

bool SystemTool::IsLevelFinished(const std::string& mapName) {
    return Inst && Inst->PlayerProgress.IsLevelFinished(mapName);
}

bool SystemTool::IsHandbookRead(const std::string& readIndex) {
    if (!Inst) return false;
    const auto& read = Inst->PlayerProgress.readHandBook;
    return std::find(read.begin(), read.end(), readIndex) != read.end();
}

void SystemTool::SetHandbookRead(const std::string& readIndex) {
    // An entry already read returns here, which keeps the list free of repeats and spares a write
    // of the progress file.
    if (!Inst || IsHandbookRead(readIndex)) return;
    Inst->PlayerProgress.readHandBook.push_back(readIndex);
    LogInfo("system tool : handbook read : " + readIndex);
    SavePlayerProgress();
}

bool SystemTool::IsCloudMapPlayed(const std::string& mapId) {
    return Inst && Inst->PlayerProgress.playedCloudMaps.ContainsKey(mapId);
}

void SystemTool::SetCloudMapPlayed(const std::string& mapId) {
    // Returns before Add when the map is already in the table, so a repeated play costs no write
    // either.
    if (!Inst || IsCloudMapPlayed(mapId)) return;
    Inst->PlayerProgress.playedCloudMaps.Add(mapId, true);
    LogInfo("set cloud map played : " + mapId);
    SavePlayerProgress();
}

bool SystemTool::HasPlayedEditorMode() {
    return Inst && Inst->PlayerProgress.hasPlayedEditorMode;
}

void SystemTool::SetEditorModePlayed() {
    if (!Inst) return;
    Inst->PlayerProgress.hasPlayedEditorMode = true;
    SavePlayerProgress();
}

void SystemTool::OverwriteTitle(const std::string& mapName, const std::string& title) {
    if (!Inst) return;
    // Keeps the cached title in step with the map, as CheckAndGetTitle prefers the cache to the
    // file.
    Inst->PlayerProgress.mapFileTitleCaches.Set(mapName, title);
    LogInfo("OverwriteTitle : " + mapName + " -> " + title);
    SavePlayerProgress();
}

// Looks in the title cache of the progress first and opens the map file only on a miss or with
// forceRead. loaded becomes true only when a file was read and its title cached. Nothing is saved
// here, so a caller can write the progress once after many calls, as LoadMapList does.
std::string SystemTool::CheckAndGetTitle(const std::string& mapName, bool& loaded, bool forceRead) {
    loaded = false;
    if (!Inst) return {};
    Inst->CheckAndLoadPlayerProgress();
    auto& cache = Inst->PlayerProgress.mapFileTitleCaches;
    if (!forceRead) {
        if (const std::string* title = cache.Find(mapName)) return *title;
    }
    // The name becomes part of a path below, so it is checked before a file is touched. A cached
    // title is returned without this check.
    if (!IsValidFilename(mapName)) {
        LogWarning("CheckAndGetTitle : invalid map name '" + mapName + "'");
        return {};
    }
    auto record = _readMap(PlayerMapPath(mapName), nullptr);
    if (!record) return {};
    cache.Set(mapName, record->info_title);
    loaded = true;
    return record->info_title;
}

// ---- current map ----

std::string SystemTool::GetCurrentSceneTitle() {
    return Inst ? Inst->_currentSceneTitle : std::string();
}
void SystemTool::SetCurrentSceneTitle(const std::string& s) {
    if (Inst) Inst->_currentSceneTitle = s;
}
std::string SystemTool::GetCurrentSceneDesc() {
    return Inst ? Inst->_currentSceneDesc : std::string();
}
void SystemTool::SetCurrentSceneDesc(const std::string& s) {
    if (Inst) Inst->_currentSceneDesc = s;
}
void SystemTool::CheckAndSetMapInfo() {
    if (!Inst) return;
    Inst->_currentSceneTitle = Utils::AvoidEmptyMapTitle(Inst->_currentSceneTitle);
    Inst->_currentSceneDesc = Utils::AvoidEmptyMapDesc(Inst->_currentSceneDesc);
}
void SystemTool::CleanScreenshot() {
    if (Inst) Inst->currentSceneScreenshot.reset();
}

// ---- local map files ----

int SystemTool::RemoveStaleTemporaryFiles() {
    int removed = 0;
    // Covers the data folder itself and the map and thumbnail folders below it, each searched by a
    // call of its own.
    for (const auto& folder : {PersistentDataPath(), PersistentDataPath() / PlayerMapsFolder,
                               PersistentDataPath() / ScreenShotsFolder})
        removed += engine::Files::RemoveStaleTemporaries(folder);
    if (removed > 0) LogInfo(Str("removed ", removed, " temporary files of unfinished saves"));
    return removed;
}

bool SystemTool::IsValidFilename(const std::string& name) {
    return engine::Paths::IsSafeName(name);
}

// Turns an exception from decoding into a result. An empty return alone does not tell a damaged
// file from no record; the damaged flag does, and callers that need no such difference pass null.
std::optional<GameSaveData> SystemTool::_readMap(const std::filesystem::path& path, bool* damaged) {
    if (damaged) *damaged = false;
    try {
        return MultiPlatformTool::Load<GameSaveData>(path.string());
    } catch (const std::exception& e) {
        LogWarning(Str("damaged map file ", path.string(), ": ", e.what()));
        if (damaged) *damaged = true;
        return std::nullopt;
    }
}

bool SystemTool::Open(const std::string& mapName) {
    if (!IsValidFilename(mapName)) {
        LogWarning("Open : invalid map name '" + mapName + "'");
        return false;
    }
    // OnMapLoaded and the new CurrentMapName follow only a load that worked, so a failed open
    // leaves the current name as it was.
    if (!Load(PlayerMapPath(mapName))) return false;
    GameSceneManager::OnMapLoaded();
    CurrentMapName = mapName;
    return true;
}

bool SystemTool::Load(const std::filesystem::path& path) {
    return Inst && Inst->_Load(path);
}

// Reads the file into _loadedGameData and takes over its title, description and thumbnail; the
// scene itself is not built. When _readMap gives no record but reports no damage, an empty record
// takes its place and the result is still true.
bool SystemTool::_Load(const std::filesystem::path& path) {
    LogInfo("LoadMap : " + path.string());
    if (path.empty()) return false;
    bool damaged = false;
    std::optional<GameSaveData> record = _readMap(path, &damaged);
    if (damaged) {
        // Nothing of the damaged file is kept: the last record read stays as it was.
        _refuse("the map file " + path.filename().string() + " cannot be read");
        return false;
    }
    // A new shared object for each load, so a record handed out earlier by LoadFreeFile is not
    // overwritten under its holder.
    _loadedGameData = std::make_shared<GameSaveData>(record ? std::move(*record) : GameSaveData{});
    _currentSceneTitle = _loadedGameData->info_title;
    _currentSceneDesc = _loadedGameData->info_desc;
    currentSceneScreenshot = _loadedGameData->ScreenShot;
    loadedScreenshot = _loadedGameData->ScreenShot;
    if (const std::time_t t = LastWriteTime(path)) CurrentSceneDateTime = t;
    return true;
}

// Writes the given record as it stands. Unlike _writeMap it does not take over the current title,
// description or capture, and it writes no thumbnail file.
bool SystemTool::SaveData(const std::string& mapName, const GameSaveData& record) {
    if (!IsValidFilename(mapName)) {
        LogWarning("SaveData : invalid map name '" + mapName + "', nothing written");
        return false;
    }
    const auto path = PlayerMapPath(mapName);
    const bool ok = MultiPlatformTool::Save(path.string(), record);
    if (ok) {
        LogInfo("SaveData -> " + path.string());
    } else {
        LogWarning("SaveData : the map could not be written to " + path.string());
    }
    return ok;
}

bool SystemTool::_writeMap(const std::string& mapName, GameSaveData& snapshot) {
    if (!IsValidFilename(mapName)) {
        LogWarning("invalid map name '" + mapName + "', the map is not saved");
        return false;
    }
    // Title, description and capture are filled in at the last moment, because the snapshot may be
    // older than the capture: _CaptureAndSave takes it before the frame it photographs. The
    // caller's snapshot is changed by this.
    snapshot.info_title = GetCurrentSceneTitle();
    snapshot.info_desc = GetCurrentSceneDesc();
    snapshot.ScreenShot = Inst ? Inst->currentSceneScreenshot : std::nullopt;
    const auto path = PlayerMapPath(mapName);
    if (!MultiPlatformTool::Save(path.string(), snapshot)) {
        LogError("the map could not be written to " + path.string());
        return false;
    }
    // The thumbnail follows the map file, so a refused map leaves no thumbnail behind.
    SaveScreenShot(mapName, snapshot.ScreenShot);
    LogInfo("Save Map : " + path.string());
    return true;
}

void SystemTool::_afterEditorSave(bool written) {
    if (!written) {
        // The wait panel of the save goes; the player reads why.
        engine::Views::Hide(WaitPanel::kCategory, WaitPanel::kViewName, true);
        NetworkMessagePanel::ShowErrorMsg(SaveFailedTerm);
        return;
    }
    // The map now matches its file, so the unsaved mark is cleared; after a failed write the early
    // return leaves the mark as it was.
    LevelManager::ModifiedAfterSave = false;
    LogInfo("ModifiedAfterSave = false");
    WaitPanel::Setup(LevelSavedTerm, 1.f);
    WaitPanel::ShowView(false);
}

void SystemTool::InEditorSave(const std::string& mapName) {
    _editorSave(mapName, false);
}

void SystemTool::SaveAndUpload(const std::string& mapName) {
    _editorSave(mapName, true);
}

void SystemTool::_editorSave(const std::string& mapName, bool upload) {
    if (!Inst) return;
    // A name that cannot name a file is refused before anything is captured or the mode changes.
    if (!IsValidFilename(mapName)) {
        LogWarning("invalid map name '" + mapName + "', the map is not saved");
        NetworkMessagePanel::ShowErrorMsg(SaveRefusedNameTerm);
        return;
    }
    // With a capture at hand the save runs at once. Without one it becomes a routine, because the
    // picture needs the UI hidden and a frame drawn; this call then returns before anything is
    // written.
    if (!Inst->currentSceneScreenshot) {
        Inst->StartRoutine(Inst->_CaptureAndSave(mapName, upload));
        return;
    }
    LogInfo(std::string(upload ? "SaveAndUpload : " : "InEditorSave : ") + mapName);
    Inst->currentSceneTempData = GetSceneData();
    const bool written = _writeMap(mapName, Inst->currentSceneTempData);
    _afterEditorSave(written);
    if (written && upload)
        UploadPanel::ShowAndSetInfo(GetCurrentSceneTitle(), GetCurrentSceneDesc(),
                                    Inst->currentSceneScreenshot);
}

// Records the scene before test mode is entered, so the file holds the map as edited. mapName is
// taken by value because the routine outlives the call that started it.
engine::Routine SystemTool::_CaptureAndSave(std::string mapName, bool upload) {
    currentSceneTempData = GetSceneData();
    EditorUIManager::HideUiBeforeSave();
    EditorCore::EnterTestMode();
    // The capture has to wait for the end of a frame drawn with the UI hidden, or the UI would be
    // in the picture.
    co_await engine::EndOfFrame();

    currentSceneScreenshot = CaptureFitTexture();
    const bool written = _writeMap(mapName, currentSceneTempData);
    // A map that was not written keeps no capture: the next save takes a new one.
    if (!written) currentSceneScreenshot.reset();
    co_await engine::EndOfFrame();

    // Reached whether or not the map was written. A return between the switch to test mode and
    // these lines would leave the editor in that mode with its UI hidden.
    EditorCore::ExitTestMode();
    EditorUIManager::RecoverUiAfterSave();
    if (MainMenuMap::Inst) MainMenuMap::Inst->UpdateAfterFileChanged();
    _afterEditorSave(written);
    if (written && upload)
        UploadPanel::ShowAndSetInfo(GetCurrentSceneTitle(), GetCurrentSceneDesc(), currentSceneScreenshot);
}

// A capture at hand is used again as it is; otherwise the routine takes one and opens the panel
// afterwards.
void SystemTool::ShowUploadPanel() {
    if (!Inst) return;
    if (Inst->currentSceneScreenshot) {
        UploadPanel::ShowAndSetInfo(GetCurrentSceneTitle(), GetCurrentSceneDesc(),
                                    Inst->currentSceneScreenshot);
        return;
    }
    Inst->StartRoutine(Inst->_CaptureThenUpload());
}

engine::Routine SystemTool::_CaptureThenUpload() {
    // The mark of unsaved changes is noted before the switch to test mode and put back after it,
    // so that taking a picture does not alter it.
    const bool modified = LevelManager::ModifiedAfterSave;
    EditorUIManager::TempMuteUI();
    EditorCore::EnterTestMode();
    co_await engine::EndOfFrame();
    currentSceneScreenshot = CaptureFitTexture();
    co_await engine::EndOfFrame();
    EditorCore::ExitTestMode();
    EditorUIManager::TempUnMuteUI();
    LevelManager::ModifiedAfterSave = modified;
    // Tested only after mode, UI and mark are restored, so a failed capture returns the player to
    // the editor with just an error message.
    if (!currentSceneScreenshot) {
        LogWarning("ShowUploadPanel : the screen could not be captured");
        NetworkMessagePanel::ShowErrorMsg(CaptureFailedTerm);
        co_return;
    }
    UploadPanel::ShowAndSetInfo(GetCurrentSceneTitle(), GetCurrentSceneDesc(), currentSceneScreenshot);
}

void SystemTool::UploadCurrentMap() {
    if (!Inst) return;
    // The reference means that the fresh record replaces the snapshot in currentSceneTempData. Map
    // and thumbnail travel as two separate byte strings, so the copy that gets encoded has its
    // picture removed.
    GameSaveData& data = Inst->currentSceneTempData;
    data = GetSceneData();
    data.info_title = GetCurrentSceneTitle();
    data.info_desc = GetCurrentSceneDesc();
    data.ScreenShot = Inst->currentSceneScreenshot;
    data.difficult = LevelManager::Difficult;
    if (!data.ScreenShot) {
        LogWarning("UploadCurrentMap : no thumbnail captured, nothing sent");
        return;
    }
    const engine::Bytes thumbnail = data.ScreenShot->png;
    GameSaveData withoutThumbnail = data;
    withoutThumbnail.ScreenShot.reset();
    const engine::Bytes mapBytes = SaveFormat::Encode(withoutThumbnail);
    LogInfo(
        Str("UploadCurrentMap : map ", mapBytes.size(), " bytes, thumbnail ", thumbnail.size(), " bytes"));
    // An empty title or description ends the upload here with a message, before the form is made
    // and sent.
    if (data.info_title.empty() || data.info_desc.empty()) {
        NetworkMessagePanel::ShowErrorMsg(UploadEmptyInfoTerm);
        return;
    }
    const MapUploadForm form(data.difficult, data.info_title, data.info_desc);
    // Neither callback captures anything, so they do not depend on this component being there when
    // the answer arrives.
    NetworkManager::ServiceModule.UploadMapFile(
        mapBytes, thumbnail, form,
        [](const SuccessResponse&) {
            LogInfo("upload map success");
            UploadPanel::HideView(false);
            DZView::Show_Uploaded_Confirm(false);
            NetworkMessagePanel::Hide();
        },
        [](const FailResponse& fail) {
            LogWarning("upload map failed : " + fail.code + " " + fail.message);
            NetworkMessagePanel::ShowErrorCode(fail.code, fail.message);
        });
}

// Lists the maps and sets a table entry for each, empty when no picture can be had. The thumbnail
// file is tried first; a map without one has its picture taken from the map file, and
// ExtractScreenShot also writes that out for the next listing.
void SystemTool::LoadMapList(std::vector<std::string>& files, ScreenshotTable& screenshots) {
    files = _listMapNames(true);
    screenshots.Clear();
    int missing = 0;
    bool anyRead = false;
    for (const std::string& name : files) {
        std::optional<SaveTexture> texture;
        if (engine::Files::Exists(GetScreenShotPath(name))) {
            texture = GetScreenShot(name);
        } else {
            ++missing;
            texture = ExtractScreenShot(name);
        }
        screenshots.Set(name, std::move(texture));
        bool loaded = false;
        // Called for its effect on the title cache; the title itself is not used. The progress is
        // saved once after the loop, and only when a title came from a file.
        CheckAndGetTitle(name, loaded, false);
        anyRead = anyRead || loaded;
    }
    if (missing > 0) LogInfo(Str("<color=yellow>PlayerMapManager : miss ", missing, " screenshots</color>"));
    if (anyRead) SavePlayerProgress();
}

std::vector<std::string> SystemTool::_listMapNames(bool logSkipped) {
    const auto dir = PlayerMapDir();
    EnsureFolder(dir);
    const std::string ext = MapFileExtension;
    std::vector<std::string> names;
    for (const std::string& file : MultiPlatformTool::GetFiles(dir.string(), "*" + ext)) {
        std::string name = std::filesystem::path(file).filename().string();
        // Relies on the search pattern to pass only names that end in the extension: with an
        // extension of 4 characters, a file name of 9 is cut to a map name of 5.
        name.resize(name.size() - ext.size());
        if (IsValidFilename(name))
            names.push_back(std::move(name));
        else if (logSkipped)
            LogWarning("LoadMapList : skipped the file " + file + ", its name is not a map name");
    }
    return names;
}

void SystemTool::UpdateList() {
    _mapFileList = _listMapNames(false);
}

bool SystemTool::DeleteMap(const std::string& mapName) {
    if (!IsValidFilename(mapName)) {
        LogWarning("DeleteMap : invalid map name '" + mapName + "'");
        return false;
    }
    const auto path = PlayerMapPath(mapName);
    // Noted before the removal, for the result: true needs a map file that was there, while
    // leftovers of a missing map are removed but give false.
    const bool existed = engine::Files::Exists(path);
    // The map file goes last: a map whose thumbnail or side file could not go stays listed.
    const bool removed = RemoveIfPresent(GetScreenShotPath(mapName)) &&
                         RemoveIfPresent(SaveFileStore::SideFilePath(path)) && RemoveIfPresent(path);
    // The chain above stops at its first failure, and pieces removed before that stay removed. The
    // list, the current name and the cached title are left alone in that case.
    if (!removed) {
        LogWarning("DeleteMap : could not remove " + path.string());
        return false;
    }
    LogInfo("DeleteMap : " + path.string());
    _mapFileList.erase(std::remove(_mapFileList.begin(), _mapFileList.end(), mapName), _mapFileList.end());
    if (CurrentMapName == mapName) CurrentMapName.clear();
    // A later map of the same name must not show this one's title.
    if (Inst && Inst->PlayerProgress.mapFileTitleCaches.Remove(mapName)) SavePlayerProgress();
    return existed;
}

void SystemTool::InitList() {
    UpdateList();
    _initFinished = true;
}

// Runs the listing for its side effects alone: titles enter the cache and missing thumbnails are
// written out. Both results are thrown away.
void SystemTool::CacheLocalMap() {
    std::vector<std::string> files;
    ScreenshotTable screenshots;
    LoadMapList(files, screenshots);
}

void SystemTool::OpenMapFolder() {
    engine::Shell::OpenUrl("file://" + PersistentDataPath().string() + "/" + PlayerMapsFolder + "/");
}

// True means that the save was started. The routine writes the file after a frame, and a failure
// there shows only in the log. CurrentMapName changes at once.
bool SystemTool::Save(const std::string& mapName) {
    if (!IsValidFilename(mapName)) {
        LogWarning("Save : invalid map name '" + mapName + "'");
        return false;
    }
    if (!Inst) return false;
    Inst->StartRoutine(Inst->_SnapshotAndSave(PlayerMapPath(mapName), mapName));
    CurrentMapName = mapName;
    return true;
}

void SystemTool::SaveTo(const std::filesystem::path& path) {
    if (!Inst || path.empty()) return;
    // The empty map name tells the routine to write no separate thumbnail file; the picture is
    // still stored in the record.
    Inst->StartRoutine(Inst->_SnapshotAndSave(path, std::string()));
}

engine::Routine SystemTool::_SnapshotAndSave(std::filesystem::path path, std::string mapName) {
    LogInfo("SaveData");
    // The scene is recorded before the wait, so changes made during the frame do not get into the
    // file; only the picture comes from the frame's end.
    GameSaveData snapshot = GetSceneData();
    co_await engine::EndOfFrame();

    std::optional<SaveTexture> texture = CaptureFitTexture();
    // Has to come before the next line, which moves the texture away.
    if (!mapName.empty()) SaveScreenShot(mapName, texture);
    snapshot.ScreenShot = std::move(texture);
    if (MultiPlatformTool::Save(path.string(), snapshot)) {
        LogInfo("PM_SaveMap : " + path.string());
    } else {
        LogWarning("PM_SaveMap : the map could not be written to " + path.string());
    }
}

void SystemTool::SaveCurrentScene(const std::string& mapName) {
    if (Inst) Inst->StartRoutine(Inst->_SaveCurrentScene(mapName));
}

engine::Routine SystemTool::_SaveCurrentScene(std::string mapName) {
    LogInfo("SaveCurrentData:no author");
    co_await engine::EndOfFrame();
    // Writes the snapshot already in currentSceneTempData with the capture at hand and takes
    // neither itself, so SnapshotCurrentScene or another snapshot has to come first for the file
    // to show the present scene.
    _writeMap(mapName, currentSceneTempData);
}

void SystemTool::SnapshotCurrentScene(std::vector<engine::GameObject*> uiObjects) {
    if (!Inst) return;
    // References are kept over the frames of the routine and tested there again, so an object that
    // is gone by then is not switched on. Null entries of the input are passed over.
    std::vector<engine::Ref<engine::GameObject>> hidden;
    for (engine::GameObject* ui : uiObjects) {
        if (!ui) continue;
        LogInfo("hide " + ui->name());
        ui->SetActive(false);
        hidden.emplace_back(ui);
    }
    Inst->StartRoutine(Inst->_Snapshot(std::move(hidden)));
}

engine::Routine SystemTool::_Snapshot(std::vector<engine::Ref<engine::GameObject>> uiObjects) {
    currentSceneTempData = GetSceneData();
    co_await engine::EndOfFrame();
    currentSceneScreenshot = CaptureFitTexture();
    // The hidden objects return only after one more frame end, well clear of the frame that was
    // captured.
    co_await engine::EndOfFrame();
    for (auto& ui : uiObjects) {
        if (ui) ui->SetActive(true);
    }
}

// The answer comes from the cached list and not from the disk, so it is only as fresh as the last
// UpdateList. The first question builds the list if nothing has done so.
bool SystemTool::IsFileExist(const std::string& name) {
    if (!_initFinished) InitList();
    return std::find(_mapFileList.begin(), _mapFileList.end(), name) != _mapFileList.end();
}

void SystemTool::OnNewFileSaved(const std::string& name) {
    if (std::find(_mapFileList.begin(), _mapFileList.end(), name) == _mapFileList.end())
        _mapFileList.push_back(name);
    UpdateList();
}

// ---- thumbnails ----

std::filesystem::path SystemTool::GetScreenShotDir() {
    const auto dir = PersistentDataPath() / ScreenShotsFolder;
    // Asking for the path also makes the folder, so a writer can use the result straight away.
    EnsureFolder(dir);
    return dir;
}

std::filesystem::path SystemTool::GetScreenShotPath(const std::string& mapName) {
    return GetScreenShotDir() / (mapName + ".jpg");
}

std::optional<SaveTexture> SystemTool::GetScreenShot(const std::string& mapName) {
    if (!IsValidFilename(mapName)) return std::nullopt;
    const auto path = GetScreenShotPath(mapName);
    auto bytes = engine::Files::ReadAll(path);
    if (!bytes) return std::nullopt;
    // The decoder is held to the JPEG format and to the largest side a SaveTexture allows; a file
    // outside these bounds counts as no thumbnail.
    engine::ImageLimits limits;
    limits.maxWidth = limits.maxHeight = SaveTexture::kMaxSide;
    auto image = engine::Image::Decode(*bytes, limits, engine::ImageFormat::Jpeg);
    if (!image) {
        LogWarning("thumbnail " + path.string() + " is not a readable image");
        return std::nullopt;
    }
    return SaveTexture::FromImage(*image);
}

bool SystemTool::SaveScreenShot(const std::string& mapName, const std::optional<SaveTexture>& texture) {
    if (!texture) return false;
    if (!IsValidFilename(mapName)) {
        LogWarning("SaveScreenShot : invalid map name '" + mapName + "'");
        return false;
    }
    // The picture is decoded and encoded anew, because the record holds PNG bytes while the
    // thumbnail file is a JPEG. Either step may fail, and both failures end in the one test below.
    auto image = texture->DecodeImage();
    auto jpeg = image ? image->EncodeJpeg() : std::nullopt;
    if (!jpeg) {
        LogWarning("SaveScreenShot : the thumbnail of " + mapName + " is not an image");
        return false;
    }
    const auto path = GetScreenShotPath(mapName);
    std::string error;
    if (!engine::Files::WriteAtomic(path, *jpeg, &error)) {
        LogWarning("SaveScreenShot : cannot write " + path.string() + ": " + error);
        return false;
    }
    return true;
}

std::optional<SaveTexture> SystemTool::ExtractScreenShot(const std::string& mapName) {
    if (!IsValidFilename(mapName)) return std::nullopt;
    const auto path = PlayerMapPath(mapName);
    if (!engine::Files::Exists(path)) {
        LogWarning("ExtractScreenShot : no map file " + path.string());
        return std::nullopt;
    }
    auto record = _readMap(path, nullptr);
    if (!record || !record->ScreenShot) return std::nullopt;
    // A thumbnail that does not decode is a missing one.
    if (!record->ScreenShot->DecodeImage()) {
        LogWarning("the thumbnail in " + path.string() + " is not a readable image");
        return std::nullopt;
    }
    // A failed write does not change the result: the picture found in the map is returned in any
    // case, and a later listing tries again.
    SaveScreenShot(mapName, record->ScreenShot);
    return record->ScreenShot;
}

// Scales the source to the thumbnail's height and keeps its proportions. A source that is then
// wider than the target is cut equally left and right; a narrower one is centred between black
// bars. An empty source gives the target as it was created.
engine::Image SystemTool::FitTexture(const engine::Image& source) {
    constexpr int W = SCREENSHOT_WIDTH, H = SCREENSHOT_HEIGHT;
    engine::Image target(W, H);
    if (source.Empty()) return target;
    const int sw = source.Width(), sh = source.Height();
    const auto& src = source.Pixels();
    auto& dst = target.Pixels();
    // If the target were 400 x 300, a 1600 x 900 source would give s = 3 and f = 533.3, more than
    // 400, and be cut; a 900 x 900 source would give f = 300 and get bars.
    const double s = static_cast<double>(sh) / H;
    const double f = sw / s;  // the source's width at the target's height

    // Bilinear sample at (u, v), v counted from the bottom row; edges clamp.
    auto sample = [&](double u, double v, std::uint8_t* out) {
        // Half a pixel is taken off because a pixel's value belongs to its centre. At v = 0 this
        // gives fy = -0.5, y0 = -1 and ty = 0.5; the clamp in the lookup maps rows -1 and 0 to the
        // same bottom row, so the edge is repeated and no index leaves the image.
        const double fx = u * sw - 0.5, fy = v * sh - 0.5;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const double tx = fx - x0, ty = fy - y0;
        auto at = [&](int x, int yFromBottom, int c) {
            x = std::clamp(x, 0, sw - 1);
            // Rows are stored from the top while v counts from the bottom, hence the flip: in an
            // image of 900 rows, row 0 from the bottom is stored row 899.
            const int row = sh - 1 - std::clamp(yFromBottom, 0, sh - 1);
            return static_cast<double>(src[(static_cast<std::size_t>(row) * sw + x) * 4 + c]);
        };
        for (int c = 0; c < 4; ++c) {
            const double bottom = at(x0, y0, c) * (1 - tx) + at(x0 + 1, y0, c) * tx;
            const double top = at(x0, y0 + 1, c) * (1 - tx) + at(x0 + 1, y0 + 1, c) * tx;
            out[c] =
                static_cast<std::uint8_t>(std::clamp(std::lround(bottom * (1 - ty) + top * ty), 0L, 255L));
        }
    };

    // The width of one bar as a share of the target: for f = 300 and W = 400 it is (1 - 0.75) / 2
    // = 0.125. When f is above W it is negative, but then the branches that use it are not
    // reached.
    const double h = (1.0 - f / W) / 2.0;
    for (int y = 0; y < H; ++y) {
        const double v = static_cast<double>(y) / H;
        const std::size_t row = static_cast<std::size_t>(H - 1 - y);
        for (int x = 0; x < W; ++x) {
            std::uint8_t* out = &dst[(row * W + x) * 4];
            const double xt = static_cast<double>(x) / W;
            if (f >= W) {
                // With W = 400 and f = 533.3, W / f is 0.75, so u starts at 0.125 and ends just
                // under 0.875: an eighth of the source is lost on either side.
                sample((1.0 - W / f) / 2.0 + x / f, v, out);
            } else if (xt < h || xt > 1.0 - h) {
                out[0] = out[1] = out[2] = 0;
                out[3] = 255;
            } else {
                // Between the bars u runs from 0 at xt = h to 1 at xt = 1 - h. For f = 300 and W =
                // 400 these are 0.125 and 0.875, and 1.333 * 0.75 gives 1.
                sample((W / f) * (xt - h), v, out);
            }
        }
    }
    return target;
}

// The routines wait for the end of a frame before they call this. An empty capture gives none and
// not a black picture, so callers can tell a failure from a dark scene.
std::optional<SaveTexture> SystemTool::CaptureFitTexture() {
    const engine::Image shot = engine::ScreenCapture::Capture();
    if (shot.Empty()) return std::nullopt;
    return SaveTexture::FromImage(FitTexture(shot));
}

void SystemTool::CaptureScreenshotForFinish() {
    if (!Inst) {
        // Without the service the finish flow still has to go on.
        GameSceneManager::GoalFinishedAfterCapture();
        return;
    }
    Inst->StartRoutine(Inst->_CaptureForFinish());
}

// The finish goes on even when the capture came back empty. GoalFinishedAfterCapture is called
// only after the UI is back and one more frame has ended.
engine::Routine SystemTool::_CaptureForFinish() {
    EditorUIManager::TempMuteUI();
    co_await engine::EndOfFrame();
    currentSceneScreenshot = CaptureFitTexture();
    co_await engine::EndOfFrame();
    EditorUIManager::TempUnMuteUI();
    co_await engine::EndOfFrame();
    GameSceneManager::GoalFinishedAfterCapture();
}

void SystemTool::CaptureCurrentScreenshot() {
    if (Inst) Inst->StartRoutine(Inst->_CaptureCurrent());
}

// The picture is only kept in currentSceneScreenshot, where a later save or upload finds it; no
// file is written. The unsaved mark is noted and put back around the mode switch, as in
// _CaptureThenUpload.
engine::Routine SystemTool::_CaptureCurrent() {
    const bool modified = LevelManager::ModifiedAfterSave;
    EditorCore::EnterTestMode();
    co_await engine::EndOfFrame();
    currentSceneScreenshot = CaptureFitTexture();
    co_await engine::EndOfFrame();
    EditorCore::ExitTestMode();
    LevelManager::ModifiedAfterSave = modified;
}

}  // namespace TamselPuzzle
