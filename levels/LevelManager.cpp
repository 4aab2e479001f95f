// Level modes, level loading, the run-passed flag and the resource tables.
#include "levels/LevelManager.h"

#include <algorithm>
#include <exception>

#include "editor/EditorCore.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Paths.h"
#include "levels/EditorUIManager.h"
#include "levels/SystemTool.h"
#include "levels/save/GameSaveDef.h"
#include "levels/save/SaveFormat.h"
#include "online/CloudMapManager.h"
#include "platform/PlatformManager.h"
#include "ui/ConnerToolBar.h"
#include "ui/MainToolPanel.h"
#include "ui/ScratchBoard.h"
#include "world/Land.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/SoloObject.h"

namespace TamselPuzzle {

LevelEditorMode LevelManager::Mode = LevelEditorMode::Editor;
bool LevelManager::IsCloudMap = false;
std::string LevelManager::_gotoLevelName;
std::string LevelManager::CurrentLevelName;
bool LevelManager::_lastIsLevel = false;
int LevelManager::Difficult = 2;
int LevelManager::FinishTime = 0;
bool LevelManager::ModifiedAfterSave = false;
// The tables are filled during static initialization, so lookups by kind work even before a scene
// component has run Awake.
LevelManager::IntTable LevelManager::CurrRes = LevelManager::ZeroCountTable();
LevelManager::IntTable LevelManager::StartRes = LevelManager::ZeroCountTable();
std::shared_ptr<ResourceLimitTable> LevelManager::CurrentResLimit = LevelManager::DefaultLimitTable();
std::shared_ptr<UsableResourceTable> LevelManager::UsableRes = LevelManager::DefaultUsableTable();
LevelManager* LevelManager::_inst = nullptr;

namespace {

using engine::Str;
using Cell = HexMapTools::HexCoordinates;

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

Cell ToCell(const IntVector2& v) {
    return {v.x, v.y};
}

void LogInfo(const std::string& text) {
    engine::Log::Info("[LevelManager] " + text);
}
void LogWarning(const std::string& text) {
    engine::Log::Warning("[LevelManager] " + text);
}
void LogError(const std::string& text) {
    engine::Log::Error("[LevelManager] " + text);
}

// What a map record assumes for a kind its table lacks.
constexpr bool RecordDefaultUsable(ResType t) {
    // This differs from DefaultUsableTable, where Track too starts unusable: that table stands for
    // no map at all, this one for a map whose table omits the kind.
    return t == ResType::Track;
}

}  // namespace

// ---- mode and level ----

void LevelManager::SetEditorMode() {
    // LoadGotoLevel tests IsCloudMap before the mode, so a flag left over from a cloud map would
    // send the next load to the cloud record.
    IsCloudMap = false;
    Mode = LevelEditorMode::Editor;
    LogInfo(Str("SetEditorMode : ", ModeName(Mode)));
}

void LevelManager::SetLevelMode() {
    IsCloudMap = false;
    Mode = LevelEditorMode::Level;
}

void LevelManager::SetFreeMode() {
    IsCloudMap = false;
    Mode = LevelEditorMode::Free;
    LogInfo(Str("SetFreeMode : ", ModeName(Mode), " cloud = ", IsCloudMap));
}

void LevelManager::SetCloudFreeMode() {
    IsCloudMap = true;
    Mode = LevelEditorMode::Free;
    LogInfo(Str("SetCloudFreeMode : ", ModeName(Mode), " cloud = ", IsCloudMap));
}

void LevelManager::SetGotoLevel(const std::string& levelName) {
    // Only remembers the choice. CurrentLevelName, which the progress calls use, stays as it was
    // until GotoLevel or SetLevel runs.
    _gotoLevelName = levelName;
}

void LevelManager::GotoLevel() {
    _setLevel(_gotoLevelName);
}

void LevelManager::SetLevel(const std::string& levelKey) {
    _setLevel(levelKey);
}

void LevelManager::_setLevel(const std::string& levelKey) {
    // New tables replace the old pointers instead of being cleared in place, so a record that
    // shares the old ones keeps its values.
    UsableRes = DefaultUsableTable();
    CurrentResLimit = DefaultLimitTable();
    // A free map (local or cloud) is never a story level: its finish must not count as one, even when
    // the map's file name or the name chosen before it is a story level's.
    if (Mode == LevelEditorMode::Free || levelKey.empty()) {
        CurrentLevelName = DefaultLevelName;
    } else {
        CurrentLevelName = levelKey;
    }
}

void LevelManager::StartEditor() {
    UsableRes = DefaultUsableTable();
    CurrentResLimit = DefaultLimitTable();
}

void LevelManager::OnProcessStart() {
    LogInfo(Str("mode ", ModeName(Mode), " -> Editor"));
    Mode = LevelEditorMode::Editor;
}

LevelEditorMode LevelManager::FSM_GetEditorMode() {
    // The query has a side effect: it notes whether this run is a story level, and
    // LastPlayIsLevelMode reports that later, even after Mode has changed.
    _lastIsLevel = IsLevelMode();
    return Mode;
}

bool LevelManager::ShowPlayHint() {
    return IsLevelMode() && PlatformManager::Inst &&
           _gotoLevelName == PlatformManager::Inst->build.firstStoryLevelName;
}

bool LevelManager::IsCurrentLevelPlayed() {
    // Without the storage service the level counts as not played.
    return SystemTool::Inst && SystemTool::Inst->PlayerProgress.IsLevelPlayed(CurrentLevelName);
}

void LevelManager::SetCurrentLevelPlayed() {
    if (!SystemTool::Inst) return;
    // The mark is set before saving, since the save has to include it.
    SystemTool::Inst->PlayerProgress.SetLevelPlayed(CurrentLevelName);
    SystemTool::SavePlayerProgress();
}

int LevelManager::ChapterProgress() {
    return SystemTool::Inst ? SystemTool::Inst->PlayerProgress.chapterProgress : 0;
}

void LevelManager::OnSceneReset() {
    if (IsEditorMode()) SystemTool::CleanScreenshot();
}

// ---- loading ----

bool LevelManager::_loadCloudLevel(bool designRemovable) {
    LogInfo("Load Cloud Level");
    // This shared pointer keeps the record alive while the scene is built from it, whatever
    // happens to LoadedMapData meanwhile.
    std::shared_ptr<GameSaveData> record = CloudMapManager::LoadedMapData;
    if (!record) {
        LogWarning("Load Cloud Level: no downloaded map");
        return false;
    }
    if (!SystemTool::LoadedGameDataToScene(*record, designRemovable)) return false;
    // The record becomes the current one only after the scene was built from it; a refused map
    // leaves the previous record in place.
    _inst->_currentLevelData = std::move(record);
    return true;
}

bool LevelManager::_loadFreeLevel() {
    LogInfo("load level data in free mode");
    // The name comes from the map folder's listing, which anyone can fill: it must stay one file name.
    if (!engine::Paths::IsSafeName(_gotoLevelName)) {
        LogWarning(Str("load level data in free mode: '", _gotoLevelName, "' is not a map name"));
        return false;
    }
    if (!SystemTool::Inst) {
        LogWarning("load level data in free mode: no storage service");
        return false;
    }
    std::shared_ptr<GameSaveData> record =
        SystemTool::Inst->LoadFreeFile(SystemTool::PlayerMapPath(_gotoLevelName), false);
    if (!record) return false;
    _inst->_currentLevelData = std::move(record);
    // The flags are set from _currentLevelData, so the record has to be stored first. In free mode
    // the entries marked as solution are skipped and stay the player's.
    SetLevelFlagWithCurrentLevelData();
    return true;
}

bool LevelManager::_loadStoryLevel(bool designRemovable) {
    // The asset "Maps/<name>" is stored as the file "Maps/<name>.bytes".
    const std::string asset = "Maps/" + _gotoLevelName;
    const std::string file = asset + ".bytes";
    std::optional<engine::Bytes> bytes;
    // An empty or invalid name leaves bytes unset and so ends in the same failure branch as an
    // asset that cannot be loaded.
    if (!_gotoLevelName.empty() && engine::Assets::IsValidName(file)) bytes = engine::Assets::LoadBytes(file);
    if (!bytes) {
        LogError("<color=red>Load File Failed!</color> " + asset);
        return false;
    }
    LogInfo("Load Level By Name " + _gotoLevelName);
    std::optional<GameSaveData> decoded;
    try {
        // Decode can throw on bad data. Catching it here turns a damaged asset into a failed load
        // with a log line instead of an exception in the caller.
        decoded = SaveFormat::Decode<GameSaveData>(*bytes);
    } catch (const std::exception& e) {
        LogError(Str("<color=red>Load File Failed!</color> ", asset, ": ", e.what()));
        return false;
    }
    // A decode that succeeds without a value becomes a default record, which still has to pass
    // LoadedGameDataToScene like every other one.
    auto record = std::make_shared<GameSaveData>(decoded ? std::move(*decoded) : GameSaveData{});
    if (!SystemTool::LoadedGameDataToScene(*record, designRemovable)) return false;
    _inst->_currentLevelData = std::move(record);
    return true;
}

bool LevelManager::LoadGotoLevel(bool designRemovable) {
    if (!_inst) {
        LogWarning("LoadGotoLevel: no LevelManager in the scene");
        return false;
    }
    bool built = false;
    // The cloud flag is tested first because a cloud map also runs in Free mode; with the tests
    // swapped it would be looked up as a local file.
    if (IsCloudMap) {
        built = _loadCloudLevel(designRemovable);
    } else if (IsFreeMode()) {
        built = _loadFreeLevel();
    } else {
        built = _loadStoryLevel(designRemovable);
    }
    if (!_inst) return built;
    _inst->SummaryCurrentLevelData();
    if (_inst->_currentLevelData) EditorUIManager::SetLevelTitle(_inst->_currentLevelData->info_title);
    return built;
}

void LevelManager::SummaryCurrentLevelData() {
    // The counters start again from zero, so without a record all three end at 0. With 12 track
    // entries, 4 of them in the solution, _dataTrackInLevel becomes 8, the number
    // GetTrackAvailable builds on.
    _dataTrackCount = 0;
    _dataTrackInSolution = 0;
    if (_currentLevelData) {
        for (const auto& e : _currentLevelData->AttachObjects) {
            if (e.ObjectType != GameSaveDef::AttachObjectTrack) continue;
            ++_dataTrackCount;
            if (e.IsInSolution) ++_dataTrackInSolution;
        }
    }
    _dataTrackInLevel = _dataTrackCount - _dataTrackInSolution;
}

void LevelManager::OnNewLevelLoaded() {
    ScratchBoard::CleanAll();
    // The scene is counted first, then that count becomes the baseline. In the other order
    // StartRes would hold the counts from before this map, and ResourceAvailable would allow the
    // wrong number of additions.
    UpdateCurrentSceneResource();
    SetCurrentResourceAsStart();
    if (Land::Inst) Land::Inst->CheckPortalPairNumber();
    EditorUIManager::UpdateAllFunctionUI();
    MainToolPanel::CheckToolBarVisible();
    MainToolPanel::ResourceNumberButtons_Snap();
    MainToolPanel::UpdateToggleVisibleWithLevel();
    LogInfo("OnNewLevelLoaded : ModifiedAfterSave = false");
    // Cleared as the last step, so that a CleanAutomatonPass call made while the map was being set
    // up does not count as an unsaved edit.
    ModifiedAfterSave = false;
}

void LevelManager::SetLevelFlagWithCurrentLevelData() {
    SetLevelFlagWithLevelData(_inst ? _inst->_currentLevelData.get() : nullptr);
}

// Works in two passes for each group of objects: first everything on the land is released, then
// the objects the record lists are fixed again. That makes it repeatable with another record, and
// a null record just releases everything. Without a land there is nothing to do.
void LevelManager::SetLevelFlagWithLevelData(const GameSaveData* record) {
    Land* land = Land::Inst;
    if (!land) return;
    const bool editor = IsEditorMode();
    // Outside the editor, entries that belong to the solution are not treated as part of the map.
    // In the editor they are fixed like the rest.
    auto skipped = [editor](bool inSolution) { return !editor && inSolution; };

    for (const auto& [cell, block] : land->Blocks) {
        block->RotatableLoadedFromMap = false;
        if (!block->AttachObject->IsEmpty()) block->AttachObject->Removable = true;
        // A block may carry no track, so the piece is tested before its flag is cleared.
        if (TrackObject* piece = block->GetTrack()) piece->SetLoadedFromMap(false);
    }
    for (auto& [cell, trigger] : land->Triggers) trigger->SetLoadedFromMap(false);

    if (record) {
        for (const auto& e : record->SpecialBlocks) {
            if (skipped(e.IsInSolution)) continue;
            const bool movable = e.Type && *e.Type == "movable";
            if (LandBlock* block = land->GetBlock(ToCell(e.Coords))) block->RotatableLoadedFromMap = movable;
            if (movable) continue;
            // A trigger entry whose trigger was not built (no piece under it) has nothing to fix.
            if (TriggerObject* const* t = land->Triggers.Find(ToCell(e.Coords))) (*t)->SetLoadedFromMap(true);
        }
        for (const auto& e : record->AttachObjects) {
            LandBlock* block = land->GetBlock(ToCell(e.Coords));
            // The record may name a cell that has no block on this land; such an entry is passed
            // over.
            if (!block) continue;
            if (e.ObjectType == GameSaveDef::AttachObjectTrack) {
                if (skipped(e.IsInSolution)) continue;
                // The track is looked up again on the land, because the record only says that one
                // was listed here, not that it was built.
                if (TrackObject* piece = block->GetTrack()) piece->SetLoadedFromMap(true);
            } else if ((e.ObjectType == GameSaveDef::AttachObjectVillage ||
                        e.ObjectType == GameSaveDef::AttachObjectCreature) &&
                       !editor && !block->AttachObject->IsEmpty()) {
                // Villages and creatures are locked only outside the editor, where the highlight
                // of their scene object goes off as well. Both the scene object and its SoloObject
                // component may be absent; the object is made unremovable all the same.
                engine::GameObject* solo = block->AttachObject->GetSoloSceneObject();
                if (SoloObject* view = solo ? solo->GetComponent<SoloObject>() : nullptr)
                    view->DisableHighlight();
                block->AttachObject->Removable = false;
            }
        }
    }

    // Station blocks are held statically by Land and walked separately; here too the release has
    // to come before the record's buildings are locked.
    for (auto& [cell, block] : Land::StationBlocks) {
        block->Station->Removable = true;
        block->Station->SetLoadedFromMap(false);
    }
    if (record) {
        for (const auto& e : record->Factories) {
            if (skipped(e.IsInSolution)) continue;
            LandBlock* block = land->GetBlock(ToCell(e.Coords));
            // A listed building that is not on the map is ignored, so an empty station never gets
            // the loaded flag.
            if (!block || block->Station->IsEmpty()) continue;
            block->Station->Removable = false;
            block->Station->SetLoadedFromMap(true);
        }
    }

    for (auto& train : land->TrainList) train->SetLoadedFromMap(false);
    if (record) {
        for (const auto& e : record->Trains) {
            if (skipped(e.IsInSolution) || e.PartsCoords.empty()) continue;
            // Trains are matched by place: the first car's cell in the record must equal the cell
            // of the track where the train's head starts. A record train starting at (2, -1) fixes
            // the train whose head has its StartTrack there.
            const Cell first = ToCell(e.PartsCoords.front());
            for (auto& train : land->TrainList) {
                const TrainPart* head = train->Head();
                if (head && head->StartTrack && head->StartTrack->Coords == first)
                    train->SetLoadedFromMap(true);
            }
        }
    }
}

// ---- run-passed flag ----

bool LevelManager::GetAutomatonPass() {
    return _inst && _inst->_automatonPassed;
}

void LevelManager::SetAutomatonPass() {
    LogInfo("SetAutomatonPass");
    if (_inst) _inst->_automatonPassed = true;
    // The buttons are refreshed even when no component exists to hold the flag.
    ConnerToolBar::UpdateRunPassButtons();
}

void LevelManager::CleanAutomatonPass() {
    if (_inst) _inst->_automatonPassed = false;
    // An edit makes the earlier passed run worthless and the map unsaved. The unsaved mark is
    // static and is set without the scene component too.
    ModifiedAfterSave = true;
    ConnerToolBar::UpdateRunPassButtons();
}

// ---- resources ----

std::shared_ptr<UsableResourceTable> LevelManager::DefaultUsableTable() {
    auto t = std::make_shared<UsableResourceTable>();
    for (ResType r : AllResTypes()) t->Add(r, false);
    return t;
}

std::shared_ptr<ResourceLimitTable> LevelManager::DefaultLimitTable() {
    auto t = std::make_shared<ResourceLimitTable>();
    for (ResType r : AllResTypes()) t->Add(r, 0);
    return t;
}

LevelManager::IntTable LevelManager::ZeroCountTable() {
    IntTable t;
    for (ResType r : AllResTypes()) t.Add(r, 0);
    return t;
}

void LevelManager::ResetTables() {
    CurrRes = ZeroCountTable();
    StartRes = ZeroCountTable();
    CurrentResLimit = DefaultLimitTable();
    UsableRes = DefaultUsableTable();
}

bool LevelManager::ResourceAvailable(ResType checkType) {
    const int limit = CurrentResLimit->At(checkType);
    // No limit means no counting. Otherwise the level's own objects are added to the limit: with
    // limit 3 and 5 at the start, placing is allowed while CurrRes is below 8. CurrRes is as fresh
    // as the last UpdateCurrentSceneResource.
    if (limit == 0) return true;
    return CurrRes.At(checkType) < limit + StartRes.At(checkType);
}

void LevelManager::UpdateCurrentSceneResource() {
    // Counting starts from a full table of zeros, so a kind that has vanished from the map drops
    // to 0 and every kind stays present for At.
    IntTable counts = ZeroCountTable();
    if (const Land* land = Land::Inst) {
        counts[ResType::Track] = land->TracksFlag.Count();
        counts[ResType::Trigger] = land->Triggers.Count();
        counts[ResType::Train] = static_cast<int>(land->TrainList.size());
    }
    // Rotatable and station blocks are static in Land, so they are counted outside the check for a
    // live land.
    counts[ResType::ActiveBlock] = Land::RotatableBlocks.Count();
    for (const auto& [coords, block] : Land::StationBlocks) {
        const Station* station = block ? block->Station.get() : nullptr;
        if (!station || station->IsEmpty()) continue;
        if (station->IsManufacture()) {
            const Manufacture* view = station->GetManufacture();
            // Manufactures are split by their toy: a nonzero _toyId counts as ProduceB; zero, or a
            // station without a Manufacture object, counts as ProduceA.
            counts[view && view->_toyId != 0 ? ResType::ProduceB : ResType::ProduceA] += 1;
            continue;
        }
        const ResType kind = Station::GetResType(station->TypeId);
        // Buildings that map to None are not a limited resource and stay out of the counts.
        if (kind != ResType::None) counts[kind] += 1;
    }
    CurrRes = std::move(counts);
}

void LevelManager::SetCurrentResourceAsStart() {
    StartRes = ZeroCountTable();
    for (const auto& [kind, count] : CurrRes) StartRes.Set(kind, count);
}

void LevelManager::OnResourceChanged() {
    MainToolPanel::ResourceNumberButtons_Update();
}

int LevelManager::GetResourceLimit(ResType type) {
    return CurrentResLimit->At(type);
}

void LevelManager::SetResourceLimit(ResType resType, int count) {
    CurrentResLimit->At(resType) = count;
}

void LevelManager::IncResLimit(ResType type) {
    CurrentResLimit->At(type) += 1;
}

void LevelManager::DecResLimit(ResType type) {
    int& limit = CurrentResLimit->At(type);
    // The value stops at 0, and 0 means unlimited, so lowering a limit of 1 lifts the limit
    // altogether.
    limit = std::max(0, limit - 1);
}

void LevelManager::SetAllResourceLimit(const ResourceLimitTable* data) {
    if (!data) return;
    // The loop runs over the kinds, not over data, so a kind missing from data loses the previous
    // map's limit. Values are written into the existing table, and whoever shares it sees them.
    for (ResType t : AllResTypes()) {
        if (t == ResType::None) continue;
        const int* v = data->Find(t);
        CurrentResLimit->At(t) = v ? *v : 0;
    }
}

bool LevelManager::GetUsableRes(ResType resType) {
    return UsableRes->At(resType);
}

void LevelManager::SetUsableResource(const UsableResourceTable* data) {
    if (!data) return;
    for (ResType t : AllResTypes()) {
        if (t == ResType::None) continue;
        const bool* v = data->Find(t);
        UsableRes->At(t) = v ? *v : RecordDefaultUsable(t);
    }
}

void LevelManager::UiSetUsableRes(ResType resType, bool state) {
    // Changes from the interface count only while a game scene lives.
    if (!_inst) return;
    if (bool* v = UsableRes->Find(resType)) *v = state;
}

// Makes sure the marks can all be built. An unusable kind becomes usable with the mark count as
// its limit. For a usable kind, a limit of 2 with 5 marks rises to 5, while 0 (unlimited) or 8
// stays.
void LevelManager::CheckResourceLimitByMark(ResType resType, int totalMarkCount) {
    if (totalMarkCount <= 0) return;
    if (!UsableRes->At(resType)) {
        UsableRes->At(resType) = true;
        CurrentResLimit->At(resType) = totalMarkCount;
        return;
    }
    const int limit = CurrentResLimit->At(resType);
    if (limit == 0 || limit >= totalMarkCount) return;
    CurrentResLimit->At(resType) = totalMarkCount;
}

int LevelManager::GetTrackAvailable() {
    if (!ResourceAvailable(ResType::Track)) return 0;
    // The live count on the land is preferred, since CurrRes only changes when the scene is
    // recounted.
    const int onMap = Land::Inst ? Land::Inst->TracksFlag.Count() : CurrRes.At(ResType::Track);
    const int inLevel = _inst ? _inst->_dataTrackInLevel : 0;
    // Example: 8 tracks brought by the level, a limit of 5 and 10 on the map leave 3. A limit of 0
    // adds nothing here, so the result then covers only level tracks that were taken off.
    return std::max(0, inLevel + CurrentResLimit->At(ResType::Track) - onMap);
}

bool LevelManager::CanBuildMoreTrack() {
    // Unlimited track is decided here, because GetTrackAvailable cannot express it. When track is
    // unusable and its limit is 0, 8 level tracks with 6 still on the map let 2 be put back.
    return (UsableRes->At(ResType::Track) && CurrentResLimit->At(ResType::Track) == 0) ||
           GetTrackAvailable() > 0;
}

// ---- component ----

void LevelManager::Awake() {
    _inst = this;
    // The tables are static and outlive the scene, so a new component has to reset them or the
    // previous map's limits would carry over.
    CurrRes = ZeroCountTable();
    StartRes = ZeroCountTable();
    UsableRes = DefaultUsableTable();
    CurrentResLimit = DefaultLimitTable();
}

void LevelManager::Start() {
    ModifiedAfterSave = false;
}

void LevelManager::OnDestroy() {
    // The test protects a newer component: if its Awake ran before this one is destroyed, _inst
    // already points to the new one and must stay.
    if (_inst == this) _inst = nullptr;
}

}  // namespace TamselPuzzle
