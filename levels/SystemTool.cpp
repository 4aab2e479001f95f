// The map writer and reader, and the part of the storage service they lean on.
#include "levels/SystemTool.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/Environment.h"
#include "levels/LevelManager.h"
#include "levels/MapValidator.h"
#include "levels/MessageManager.h"
#include "levels/save/GameSaveDef.h"
#include "levels/save/MultiPlatformTool.h"
#include "ui/ToyGoalListUi.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/AttachObject.h"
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

void LogInfo(const std::string& text) {
    engine::Log::Info("[SystemTool] " + text);
}
void LogWarning(const std::string& text) {
    engine::Log::Warning("[SystemTool] " + text);
}

Cell ToCell(const IntVector2& v) {
    return {v.x, v.y};
}
IntVector2 ToVector(const Cell& c) {
    return {c.x, c.y};
}

bool IsProducer(StationType t) {
    return t == StationType::Produce || t == StationType::ProduceA || t == StationType::ProduceB;
}

StationObject* StationView(const Station& s) {
    engine::GameObject* model = s.GetStationObject();
    return model ? model->GetComponent<StationObject>() : nullptr;
}

// The block at the cell; a missing one is made, with the repair logged.
LandBlock* BlockOrRepair(Land& land, const IntVector2& cell) {
    if (LandBlock* b = land.GetBlock(ToCell(cell))) return b;
    LogWarning("fix No block at " + ToCell(cell).ToString());
    return land.AddNewBlock(ToCell(cell), true);
}

}  // namespace

// ---- writer ----

GameSaveData SystemTool::GetSceneData() {
    GameSaveData data;
    data.version = 5;
    data.AutomatonPassed = LevelManager::GetAutomatonPass();
    data.UsableResource = LevelManager::UsableRes;
    data.ResourceLimit = LevelManager::CurrentResLimit;
    data.info_title = GetCurrentSceneTitle();
    data.info_desc = GetCurrentSceneDesc();
    data.envType = Environment::CurrentEnvType;
    Land* land = Land::Inst;
    if (!land) return data;

    for (const auto& [cell, block] : land->Blocks) {
        const IntVector2 v = ToVector(cell);
        data.Blocks.push_back(v);
        if (!block->Visible) {
            data.InvisibleBlocks.push_back(v);
            continue;
        }
        if (block->Level > 0) data.Levels.Set(v, block->Level);
        if (block->BlockTypeId > 0) {
            data.BlockTypeCoords.push_back(v);
            data.BlockTypeId.push_back(block->BlockTypeId);
        }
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
            if (IsProducer(station.TypeId)) {
                const Manufacture* m = station.GetManufacture();
                e.NumberPara1 = m ? m->_toyId : 0;
            } else {
                e.NumberPara1 = station.NumberPara1;
            }
            data.Factories.push_back(std::move(e));
        }
    }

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
        for (const TrainPart* part : train->Parts) {
            e.PartsCoords.push_back(ToVector(part->StartCoords));
            e.PartsID.push_back(part->ModelPoolId);
            e.PartsDirection.push_back(part->StartForward);
        }
        data.Trains.push_back(std::move(e));
    }

    if (AutomatonSystem::Inst) {
        const ToyStackList& goals = AutomatonSystem::Inst->GoalList;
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
    LogWarning("map refused: " + reason);
    if (MessageManager::Inst) MessageManager::Inst->Pop_Common_Message(MapRefusedTerm, 0, 0, 3, nullptr);
}

bool SystemTool::LoadedGameDataToScene(GameSaveData& gameData, bool designRemovable) {
    Land* landPtr = Land::Inst;
    if (!landPtr) {
        LogWarning("no map in the scene to load into");
        return false;
    }
    Land& land = *landPtr;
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

    for (const IntVector2& cell : gameData.Blocks) land.AddNewBlock(ToCell(cell), true);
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
        block->RotatableLoadedFromMap = false;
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
            block->AttachObject->Removable = true;
            piece->SetInSolution(e.IsInSolution);
            piece->UpdateSolutionIcon();
            if (block->IsRotatableInSolution()) block->UpdateRotatableSolutionIcon();
            continue;
        }
        if (kind == GameSaveDef::AttachObjectVillage) {
            block->AttachObject->NewVillage(*e.ObjectID, e.Direction);
        } else {
            block->AttachObject->NewCreature(*e.ObjectID, e.Direction);
        }
        block->AttachObject->Removable = designRemovable;
        if (!editor) {
            engine::GameObject* solo = block->AttachObject->GetSoloSceneObject();
            if (SoloObject* view = solo ? solo->GetComponent<SoloObject>() : nullptr)
                view->DisableHighlight();
        }
    }

    for (auto& e : gameData.Factories) {
        if (skipped(e.IsInSolution)) continue;
        LandBlock* block = land.GetBlock(ToCell(e.Coords));
        if (!block) {
            LogWarning("No block at " + ToCell(e.Coords).ToString());
            continue;
        }
        if (*e.ID == "manufacture") {
            e.ID = e.NumberPara1 != 0 ? "manufacture_b" : "manufacture_a";
            LogInfo("fix manufacture " + *e.ID);
        }
        Station& station = *block->Station;
        station.Load(*e.ID, *e.Type);
        station.SetDirection(e.Direction);
        station.NumberPara1 = e.NumberPara1;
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
        land.TrainList.push_back(std::make_unique<Train>());
        Train* train = land.TrainList.back().get();
        train->SetLoadedFromMap(true);
        train->SetInSolution(e.IsInSolution);
        for (std::size_t i = 0; i < e.PartsCoords.size(); ++i) {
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
            land.TrainList.pop_back();
            continue;
        }
        train->UpdateSolutionIcon();
    }

    for (const auto& e : gameData.SpecialBlocks) {
        LandBlock* block = BlockOrRepair(land, e.Coords);
        // Kind and solution mark first: the solution's pieces are not built outside the editor.
        if (*e.Type != "trigger" || skipped(e.IsInSolution)) continue;
        TrackObject* piece = block->GetTrack();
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

std::shared_ptr<GameSaveData> SystemTool::LoadFreeFile(const std::filesystem::path& path, bool) {
    CleanScreenshot();
    if (!_Load(path) || !_loadedGameData) return nullptr;
    if (!LoadedGameDataToScene(*_loadedGameData, true)) return nullptr;
    return _loadedGameData;
}

bool SystemTool::LoadedGameData2Scene(bool) {
    if (!Inst || !Inst->_loadedGameData) return false;
    return LoadedGameDataToScene(*Inst->_loadedGameData, true);
}

}  // namespace TamselPuzzle
