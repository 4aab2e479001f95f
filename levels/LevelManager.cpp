// Level mode and resource limits.
#include "levels/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"

namespace TamselPuzzle {

LevelEditorMode LevelManager::Mode = LevelEditorMode::Editor;
bool LevelManager::IsCloudMap = false;
std::string LevelManager::CurrentLevelName;
bool LevelManager::ModifiedAfterSave = false;
LevelManager::IntTable LevelManager::CurrRes = LevelManager::DefaultLimitTable();
LevelManager::IntTable LevelManager::StartRes = LevelManager::DefaultLimitTable();
LevelManager::IntTable LevelManager::CurrentResLimit = LevelManager::DefaultLimitTable();
LevelManager::BoolTable LevelManager::UsableRes = LevelManager::DefaultUsableTable();
LevelManager* LevelManager::_inst = nullptr;
int LevelManager::_dataTrackCount = 0;
int LevelManager::_dataTrackInSolution = 0;
int LevelManager::_dataTrackInLevel = 0;

namespace {

const char* ModeName(LevelEditorMode m) {
    switch (m) {
        case LevelEditorMode::Editor:
            return "Editor";
        case LevelEditorMode::Level:
            return "Level";
        case LevelEditorMode::Free:
            return "Free";
    }
    return "?";
}

}  // namespace

void LevelManager::SetEditorMode() {
    IsCloudMap = false;
    Mode = LevelEditorMode::Editor;
    engine::Log::Info(engine::Str("SetEditorMode : ", ModeName(Mode)));
}

void LevelManager::SetLevelMode() {
    IsCloudMap = false;
    Mode = LevelEditorMode::Level;
}

void LevelManager::SetFreeMode() {
    IsCloudMap = false;
    Mode = LevelEditorMode::Free;
    engine::Log::Info(engine::Str("SetFreeMode : ", ModeName(Mode), " cloud = ", IsCloudMap));
}

void LevelManager::SetCloudFreeMode() {
    IsCloudMap = true;
    Mode = LevelEditorMode::Free;
    engine::Log::Info(engine::Str("SetCloudFreeMode : ", ModeName(Mode), " cloud = ", IsCloudMap));
}

LevelManager::BoolTable LevelManager::DefaultUsableTable() {
    BoolTable t;
    for (ResType r : AllResTypes()) t[r] = false;
    return t;
}

LevelManager::IntTable LevelManager::DefaultLimitTable() {
    IntTable t;
    for (ResType r : AllResTypes()) t[r] = 0;
    return t;
}

void LevelManager::ResetTables() {
    CurrRes = ZeroCountTable();
    StartRes = ZeroCountTable();
    CurrentResLimit = DefaultLimitTable();
    UsableRes = DefaultUsableTable();
}

bool LevelManager::ResourceAvailable(ResType checkType) {
    const int limit = CurrentResLimit.at(checkType);
    if (limit == 0) return true;
    return CurrRes.at(checkType) < limit + StartRes.at(checkType);
}

void LevelManager::UpdateCurrentSceneResource() {
    IntTable counts = ZeroCountTable();
    if (const Land* land = Land::Inst) {
        counts[ResType::Track] = land->TracksFlag.Count();
        counts[ResType::Trigger] = land->Triggers.Count();
        counts[ResType::Train] = static_cast<int>(land->TrainList.size());
    }
    counts[ResType::ActiveBlock] = Land::RotatableBlocks.Count();
    for (const auto& [coords, block] : Land::StationBlocks) {
        const Station* station = block ? block->Station.get() : nullptr;
        if (!station || station->IsEmpty()) continue;
        if (station->IsManufacture()) {
            const Manufacture* view = station->GetManufacture();
            counts[view && view->_toyId != 0 ? ResType::ProduceB : ResType::ProduceA] += 1;
            continue;
        }
        const ResType kind = Station::GetResType(station->TypeId);
        if (kind != ResType::None) counts[kind] += 1;
    }
    CurrRes = counts;
}

void LevelManager::SetCurrentResourceAsStart() {
    StartRes = CurrRes;
}

int LevelManager::GetResourceLimit(ResType type) {
    return CurrentResLimit.at(type);
}

void LevelManager::SetResourceLimit(ResType resType, int count) {
    CurrentResLimit.at(resType) = count;
}

bool LevelManager::GetUsableRes(ResType resType) {
    return UsableRes.at(resType);
}

void LevelManager::CheckResourceLimitByMark(ResType resType, int totalMarkCount) {
    if (totalMarkCount <= 0) return;
    if (!UsableRes.at(resType)) {
        UsableRes.at(resType) = true;
        CurrentResLimit.at(resType) = totalMarkCount;
        return;
    }
    const int limit = CurrentResLimit.at(resType);
    if (limit == 0 || limit >= totalMarkCount) return;
    CurrentResLimit.at(resType) = totalMarkCount;
}

int LevelManager::GetTrackAvailable() {
    if (!ResourceAvailable(ResType::Track)) return 0;
    const int onMap = Land::Inst ? Land::Inst->TracksFlag.Count() : CurrRes.at(ResType::Track);
    return std::max(0, _dataTrackInLevel + CurrentResLimit.at(ResType::Track) - onMap);
}

bool LevelManager::CanBuildMoreTrack() {
    return (UsableRes.at(ResType::Track) && CurrentResLimit.at(ResType::Track) == 0) ||
           GetTrackAvailable() > 0;
}

void LevelManager::SetAutomatonPass() {
    engine::Log::Info("SetAutomatonPass");
    _automatonPassed = true;
}

void LevelManager::CleanAutomatonPass() {
    if (_inst) _inst->_automatonPassed = false;
    ModifiedAfterSave = true;
}

void LevelManager::Awake() {
    _inst = this;
    CurrRes = ZeroCountTable();
    StartRes = ZeroCountTable();
    UsableRes = DefaultUsableTable();
    CurrentResLimit = DefaultLimitTable();
}

void LevelManager::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

}  // namespace TamselPuzzle
