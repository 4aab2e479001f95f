// The editing engine of the game scene: which tool is selected and in which interaction state the editor
// is, the rules by which a tool is accepted on a block, the placement, erase and block operations, the
// solution marks, the undo hooks of a press and the designer's play test.
//
// State is static (the interaction and the map's objects read it without an editor component); the scene
// component (Inst) owns the map record taken when the play test starts and runs the one-frame routines.
//
// Directions arrive as a float holding a whole direction 0..5; +infinity means none (NoDirection). As an int
// "none" is the smallest int. Refusals only log or show a "MSG/..." term over the block; they never throw.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/ContextType.h"
#include "editor/EditorLayer.h"
#include "editor/EditorState.h"
#include "editor/HistoryAction.h"
#include "editor/HistoryTargetType.h"
#include "engine/core/Component.h"
#include "levels/save/GameSaveData.h"
#include "world/objects/ResType.h"
#include "world/objects/StationType.h"
#include "world/objects/ToolCatalog.h"
#include "world/objects/ToolType.h"
#include "world/objects/TrackType.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class AttachObject;
class LandBlock;
class TrackObject;
class Train;

class EditorCore : public engine::Component {
  public:
    static constexpr float NoDirection = std::numeric_limits<float>::infinity();
    static constexpr int NoDirectionInt = std::numeric_limits<int>::min();

    static inline EditorCore* Inst = nullptr;
    static inline EditorState _currentState = EditorState::Select;
    // Older name of the current state, kept for the callers that set it directly.
    static inline EditorState& State = _currentState;
    static inline ToolCatalog CurrToolCatalog = ToolCatalog::None;
    static inline ToolType CurrToolType = ToolType::None;
    static inline ContextType CurrContext = ContextType::None;
    // The designer's play test: objects of the map are then as fixed as in a level.
    static bool TestMode;
    // Villages and creatures get a random extra turn when placed; nothing switches it on yet.
    static inline bool PlaceRandom = false;
    // Solution-marked objects per resource kind.
    static inline std::map<ResType, int> MarkedRes;
    // One undo step is armed for the press under way.
    static inline bool _needToSaveHistory = false;
    // The erase press under way began on a block that holds nothing.
    static inline bool EraseToolFirstClickOnEmptyBlock = false;
    // Frame in which a drag last added a block; the water and earth tools skip that frame.
    static inline int _addedEmptyBlockFrame = 0;

    // The map as it was when the play test started.
    std::optional<GameSaveData> _stateBeforeTestMode;
    // The objects the play test fixed (the map without its solution's objects).
    std::optional<GameSaveData> _testFixedState;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- states and tools ----
    static void SetSelectMode();
    static void SetToolMode(ToolCatalog toolType, ToolType tool);
    static void SetTrackCreateMode();
    static void SetContextMode(ContextType context);
    static void SetSelectionMode();
    static void SetMoveMode();
    static bool IsInState(EditorState editorState) { return editorState == _currentState; }

    // Applies the current tool to the block of targetObject. False when refused before the tool was handed
    // on; true otherwise, also when the placement itself then refused.
    static bool ExecuteCurrentTool(engine::GameObject* targetObject, float direction, bool isFirstClick);
    static void ExecuteOverwriteTool(ToolCatalog overwriteCatalog, ToolType overwriteTool,
                                     engine::GameObject* target, float direction, bool isFirstClick);
    // Whether the tool cursor may be used on the block. Throws ArgumentOutOfRangeError("toolCatalog") for a
    // catalog outside the enumeration.
    static bool ChkToolValidOnBlock(engine::GameObject* blockObject, ToolCatalog toolCatalog, ToolType tool,
                                    float toolDir);
    // The direction in which a placed object would face.
    static int GetDirectionHint(engine::GameObject* targetObject, ToolCatalog toolType, float direction);
    static bool IsDraggableBlockTool();
    static bool IsDraggableCreateTool();
    static bool IsToolShowContextAfterExit();
    static void SetLayerLock(EditorLayer layer, bool state);
    // Hooks of the desktop interaction; the tools of this game change nothing through them.
    static void ActionOnBlock(engine::GameObject* blockObject, int dir);
    static void ActionDragOnBlock(engine::GameObject* blockObject, int dir);
    static void ActionReleaseTool();
    static bool _noCollision(LandBlock* block, ToolCatalog toolType, ToolType tool, float toolDirection);
    static bool _canModifyOnTrackObject(LandBlock* landBlock);

    // ---- placement ----
    static TrackObject* ToolAddTrack(LandBlock* landBlock, ToolType tool, float direction, bool saveHistory);
    static TrackObject* ForceCreateTrackType(LandBlock* landBlock, TrackType id, float direction);
    // Lays one piece of a drawn line; clears nothing and records no step.
    static bool CreateTrack(engine::GameObject* blockObject, ToolType tool, float direction);
    static bool ToolAddTrigger(LandBlock* landBlock, float direction, bool saveHistory);
    static bool ToolAddTrain(LandBlock* landBlock, float direction, bool saveHistory);
    static bool ToolAddRotatableBlock(LandBlock* landBlock, bool saveHistory);
    static bool ToolAddCrane(LandBlock* landBlock, StationType type, int direction, bool saveHistory);
    static bool ToolAddFactory(LandBlock* landBlock, StationType id, int direction, bool saveHistory);
    static AttachObject* ToolAddCreature(LandBlock* landBlock, ToolType type, float direction,
                                         bool saveHistory);
    static AttachObject* ToolAddVillage(LandBlock* landBlock, ToolType tool, float direction,
                                        bool saveHistory);
    // Re-create a moved village or creature with its stored direction; none when it does not fit.
    static AttachObject* AddVillage(LandBlock* landBlock, const std::string& type, float direction);
    static AttachObject* AddCreature(LandBlock* landBlock, const std::string& type, float direction);
    static bool _stationNoCollision(LandBlock* block, StationType id, int direction);
    static void ShowBlockAround(LandBlock* landBlock);

    // ---- erase ----
    static void ToolErase(LandBlock* landBlock, bool isFirstClick);
    static bool IsBlockErasable(LandBlock* landBlock);
    static void EraseAllFromBlock(LandBlock* landBlock, bool summary);

    // ---- blocks ----
    static bool BlockRaise(engine::GameObject* target);
    static bool BlockLower(engine::GameObject* target);
    static void BlockWater(engine::GameObject* target);
    static void BlockEarth(engine::GameObject* target);
    static void BlockShow(engine::GameObject* target);
    static void BlockHide(engine::GameObject* target);
    static void AddBlockOnEmpty();
    static void CheckTrackOnWater(LandBlock* landBlock);

    // ---- undo hooks, marks, reset, play test ----
    static void CheckHistoryOnClickLMB() { _needToSaveHistory = true; }
    static void CheckHistoryOnReleaseLMB() { _needToSaveHistory = false; }
    static void CheckSaveHistory(HistoryTargetType type, HistoryAction action, bool isFirstClick);
    static void Undo();
    static void Redo();
    static void ResetMap();
    // The map rebuilt from a record, with the level's (or the play test's) objects fixed again.
    static void RestoreMap(const GameSaveData& data);
    static void NewStart() { InitMarkedRes(); }
    static void InitMarkedRes();
    static void UpdateAllMark();
    static bool _checkMarkBlock(bool isFirstClick, LandBlock* landBlock);
    static bool _checkUnMarkBlock(bool isFirstClick, LandBlock* landBlock);
    static void _markTrack(LandBlock* block, bool state);
    static void EnterTestMode();
    static void ExitTestMode();

    // ---- context commands (the pop-up's buttons; the group move reuses them) ----
    static void FlipTrigger(LandBlock* landBlock);
    static void FlipTrain(LandBlock* landBlock);
    static void FlipStation(LandBlock* landBlock);
    static void SetPaintColor(engine::GameObject* targetObject, int colorCode);
    // Portal and gate: 0-based group; trigger and turn block: 1-based.
    static void SetBlockGroup(LandBlock* landBlock, int index);
    static void ChangeBlockRotatable(LandBlock* landBlock, int index);
    static void RotateSolo(engine::GameObject* blockObject, int direction);
    // Clockwise is 1, counter-clockwise -1.
    static void RotateSoloBlock(LandBlock* landBlock, int direction);
    static bool RotateVillageNoCollision(LandBlock* block, const std::string& tool, int rotatedDirection);
    static void RotateTrack(LandBlock* landBlock, int direction);
    static void ChangeTrack(engine::GameObject* targetObject, const std::string& action);
    static void ChangeTrainLengthOnBlock(LandBlock* landBlock, int toLinkCount);
    static void ChangeTrainLength(Train* train, int toLinkCount);
    static void ChangeTriggerTurnAngle(LandBlock* landBlock, int turnAngle);
    static void ChangeStationOpenState(LandBlock* landBlock, bool state);
    // Up to three free, joined tracks behind the train's last car; startPort is the port the first is
    // entered by.
    static std::vector<TrackObject*> _getAvailableRouteForCreateTrain(Train* train, int& startPort);
    // Why the factory tool would refuse a building of kind id facing `direction` on the block, or none.
    static const char* _factoryRefusal(LandBlock* landBlock, StationType id, int direction);

    // The int form of a direction: the smallest int for none, else its truncation.
    static int _dirToInt(float direction);

  private:
    // Something stands on the block or covers it.
    static bool _holdsObjects(const LandBlock* block);
    // Whether a block tool would change the block.
    static bool _blockToolValid(LandBlock* block, ToolType tool);
    static void _eraseSoloFromBlock(LandBlock* landBlock, bool summary);
    static void _eraseRotatableFromBlock(LandBlock* landBlock, bool summary);
    static void _eraseTriggerFromBlock(LandBlock* landBlock, bool summary);
    static void _eraseStationFromBlock(LandBlock* landBlock, bool summary);
    static void _eraseTrainFromBlock(LandBlock* landBlock, bool summary);
    static void _eraseTrackFromBlock(LandBlock* landBlock, bool summary);
    static void _clearForPlacement(LandBlock* landBlock, bool withTrack);
    // A village or a creature from the tool: the shared steps of both adds.
    static AttachObject* _toolAddSolo(LandBlock* landBlock, ToolType tool, float direction, bool saveHistory,
                                      bool creature);
    // The steps every add of a counted kind begins with: shown block, resource left, history, clearing.
    static bool _beginCountedAdd(LandBlock* landBlock, ResType res, HistoryTargetType target,
                                 bool saveHistory);
    static HistoryTargetType _toolErase(LandBlock* landBlock);
    static bool _changeBlockHeight(LandBlock* landBlock, bool isRaise);
    static std::vector<LandBlock*> _getOccupyBlocks(LandBlock* landBlock);
    static void _checkSideTrackForCombineShop(LandBlock* landBlock, StationType id, int trackDirection);
    static void _checkStationOnSolutionTrack(LandBlock* landBlock);
    static bool _canBuildStation(LandBlock* landBlock);
    static AttachObject* _placeSolo(LandBlock* landBlock, ToolType tool, float direction, bool creature);
    static void _removeSolutionObjects();
    static void _recount();
};

}  // namespace TamselPuzzle
