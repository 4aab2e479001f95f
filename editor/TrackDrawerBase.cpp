/*
 * Keeps a line of preview pieces that follows the pointer and turns it into laid track on confirm.
 * A start call places the first piece; each move extends the line, steps it back or only bends its
 * end; confirm lays the pieces in group order, then clears them. Directions are port numbers 0 to
 * 5, with opposite ports 3 apart: a straight joins Direction and the opposite port, a corner joins
 * Direction and Direction + 2. The state is shared between drawers, and the one initialised last
 * owns it. Init must run first, since no piece is made without DrawerGroup.
 */
#include "editor/TrackDrawerBase.h"

#include <string>
#include <utility>
#include <vector>

#include "editor/ActionCursor.h"
#include "editor/EditorCore.h"
#include "editor/History.h"
#include "editor/ObjectHighlightManager.h"
#include "editor/TrackDrawerCursor.h"
#include "editor/TrackDrawerHoverModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "input/LayerManagerUI.h"
#include "input/MouseUX.h"
#include "input/TouchUX.h"
#include "levels/BuildSettings.h"
#include "levels/GameSceneLocal.h"
#include "levels/LevelManager.h"
#include "platform/PlatformManager.h"
#include "ui/AutomatonPanel.h"
#include "world/Land.h"
#include "world/Port.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {

using HexMapTools::HexUtility;

namespace {

LandBlock* blockOf(engine::GameObject* obj) {
    return obj ? obj->GetComponent<LandBlock>() : nullptr;
}

glm::vec3 posOf(const LandBlock* block) {
    return block->transform()->position();
}

// The port from a block towards another block, or towards the pointer's floor position without one.
int directionTo(const LandBlock* from, const LandBlock* to, const glm::vec3& floorSnapPos) {
    return Port::RotationFrom2Pos(posOf(from), to ? posOf(to) : floorSnapPos);
}

glm::vec3 cellPos(const TrackDrawerBase::Cell& cell) {
    return Land::Inst && Land::Inst->HexCalculator ? Land::Inst->HexCalculator->HexToPosition(cell)
                                                   : glm::vec3(0.f);
}

// The port from a cell towards an adjacent one; by position when they are not adjacent.
int neighbourDirection(const TrackDrawerBase::Cell& from, const TrackDrawerBase::Cell& to) {
    if (HexUtility::Distance(from, to) == 1) return HexUtility::NeighbourToDirection(from, to);
    return Port::RotationFrom2Pos(cellPos(from), cellPos(to));
}

bool layerModuleDisabled() {
    return PlatformManager::Inst ? PlatformManager::Inst->build.disableLayerModule
                                 : BuildSettings{}.disableLayerModule;
}

// Where the preview of a cell stands in the commit order.
int commitIndex(const TrackDrawerGroup& group, const TrackDrawerBase::Cell& cell) {
    int i = 0;
    for (const auto& kv : group.PaintedTracks) {
        if (kv.first == cell) return i;
        ++i;
    }
    return i;
}

}  // namespace

void TrackDrawerBase::OnDestroy() {
    // Another drawer may have run Init since; its previews must then outlive this one.
    if (_baseInst == this) {
        // The previews lie under this transform and go with it.
        if (DrawerGroup) DrawerGroup->Clean();
        _baseInst = nullptr;
        _previewRootTm = nullptr;
    }
}

bool TrackDrawerBase::_addsBlocks() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}

// A new block under the pointer; only the editor's own map grows.
LandBlock* TrackDrawerBase::_addBlock(const Cell& cell) {
    if (!Land::Inst || !_addsBlocks()) return nullptr;
    return Land::Inst->AddNewBlock(cell, true);
}

float TrackDrawerBase::_hexCost(const Cell& a, const Cell& b) {
    (void)a;
    (void)b;
    return 1.f;
}

void TrackDrawerBase::Init() {
    _baseInst = this;
    DrawerGroup = std::make_unique<TrackDrawerGroup>();
    _previewRootTm = transform();
    _pathFinder = std::make_unique<HexMapTools::HexPathFinder>(&TrackDrawerBase::_hexCost, 1.0f, 0.5f, 10000);
}

// Empty when the scene has neither mouse nor touch UI; callers then stop.
std::optional<TrackDrawerBase::PointerState> TrackDrawerBase::_pointerState() {
    if (GameSceneLocal::IsMouseUI())
        return PointerState{MouseUX::IsOnFloorGrid, MouseUX::FloorCoords, MouseUX::FloorSnapPos,
                            MouseUX::HoveringBlock};
    if (GameSceneLocal::IsTouchUI())
        return PointerState{TouchUX::IsOnFloorGrid, TouchUX::FloorCoords, TouchUX::FloorSnapPos,
                            TouchUX::HoveringBlock};
    return std::nullopt;
}

// ---- entering and leaving ----

void TrackDrawerBase::BaseStartDraw() {
    ObjectHighlightManager::DisableMouseHoverHighlight();
    EditorCore::SetTrackCreateMode();
    AutomatonPanel::HideView(false);
    LayerManagerUI::HideView(true);
    Reset();
    UpdateTrackLimit();
}

void TrackDrawerBase::BaseExitDraw() {
    ObjectHighlightManager::EnableMouseHoverHighlight();
    ActionCursor::Hide();
    SetHoverModelVisible(false);
    Reset();
    AutomatonPanel::ShowView(false);
    // BaseStartDraw hides the layer panel in every mode, but it returns only in the mouse editor
    // with the layer module on.
    if (GameSceneLocal::IsMouseUI() && LevelManager::IsEditorMode() && !layerModuleDisabled())
        LayerManagerUI::ShowView(true);
}

void TrackDrawerBase::Reset() {
    if (DrawerGroup) DrawerGroup->Clean();
    StartTrackStartPort = 0;
    _startTrackEndPort = 0;
    ResetDirectionTweak();
}

void TrackDrawerBase::SetHoverModelVisible(bool state) {
    TrackDrawerHoverModel* hover = hoverModel ? hoverModel : TrackDrawerHoverModel::_inst;
    if (hover) hover->gameObject()->SetActive(state);
}

void TrackDrawerBase::ResetDirectionTweak() {
    _autoConnectOrTweaked = false;
    _autoConnectOrTweakedDirection = 0;
    _autoConnectOrTweakedType = TrackType::Straight;
}

// Remembers the shape the last piece had before the wheel or CheckAutoConnect changed it.
// BaseMoveToNewBlock puts it back before going on to a buildable cell, so a passing bend does not
// steer the next piece.
void TrackDrawerBase::DirectionTweak(TrackType type, int direction) {
    _autoConnectOrTweaked = true;
    _autoConnectOrTweakedType = type;
    _autoConnectOrTweakedDirection = direction;
}

// Read on entering and after a commit, not while a line grows; the preview count stands for the
// pieces used meanwhile. Outside the editor a limit of 0 means no limit, provided GetUsableRes
// allows track.
void TrackDrawerBase::UpdateTrackLimit() {
    _trackLimitNum = LevelManager::GetTrackAvailable();
    _hasTrackLimit = (!LevelManager::GetUsableRes(ResType::Track) ||
                      LevelManager::GetResourceLimit(ResType::Track) != 0) &&
                     !LevelManager::IsEditorMode();
}

// Asked before a piece is added. With a limit of 3 the count is 2 when the third comes, which
// fits, and 3 when the fourth comes, which is still previewed but in red.
bool TrackDrawerBase::CheckRunOutOfTracks() {
    return _hasTrackLimit && DrawerGroup && DrawerGroup->Count() >= _trackLimitNum;
}

// Indexes 0 and 3 keep the straight; the others are corners that share one of its ports. For start
// 0 the straight joins 0 and 3, and indexes 1, 2, 4 and 5 give corners joining 1 and 3, 0 and 2, 4
// and 0, 3 and 5.
int TrackDrawerBase::GetStartPortByTurnIndex(int start, int index) {
    switch (index) {
        case 0:
        case 3:
            return start;
        case 1:
            return (start + 1) % 6;
        case 2:
            return start % 6;
        case 4:
            return (start + 4) % 6;
        case 5:
            return (start + 3) % 6;
        default:
            engine::Log::Debug("_getStartPortByTurnIndex -> invalid index");
            return 0;
    }
}

// ---- previews ----

void TrackDrawerBase::_colorIfNotLaid(TrackPreview* preview, bool runOut) {
    if (!preview || !preview->OnBlock) return;
    const TrackObject* track = preview->OnBlock->GetTrack();
    if (runOut || (track && !track->CanModify())) preview->SetColor(TrackColorRed);
}

TrackPreview* TrackDrawerBase::_createTrack(LandBlock* block, TrackType type, int direction,
                                            bool snapCursor) {
    if (!DrawerGroup) return nullptr;
    if (snapCursor) ActionCursor::SnapToBlock(block);
    const bool runOut = CheckRunOutOfTracks();
    TrackPreview* p = DrawerGroup->NewTrack(block, type, direction, _previewRootTm);
    _colorIfNotLaid(p, runOut);
    return p;
}

TrackPreview* TrackDrawerBase::ChangeTrack(LandBlock* block, TrackType type, int direction) {
    if (!DrawerGroup || !block) return nullptr;
    // Red when the piece falls beyond the limit in the commit order, so reshaping a piece that will be
    // laid never marks it.
    const bool runOut = _hasTrackLimit && commitIndex(*DrawerGroup, block->Coords) >= _trackLimitNum;
    TrackPreview* p = DrawerGroup->ChangeTrack(block->Coords, type, direction, _previewRootTm);
    _colorIfNotLaid(p, runOut);
    return p;
}

// ---- starting and moving ----

void TrackDrawerBase::BaseStartNewLine(engine::GameObject* clickedBlockObject, TrackDrawerInputType type,
                                       bool isOnGrid, const Cell& floorCoords) {
    _inputType = type;
    FirstTrackTurnIndex = 0;
    LandBlock* block = blockOf(clickedBlockObject);
    if (!block) {
        if (!isOnGrid || !Land::Inst) {
            engine::Log::Debug("not on grid");
            return;
        }
        block = _addBlock(floorCoords);
        if (!block) return;
    }
    // Hover direction 1 gives port 0 and hover direction 5 gives port 2; the 7 keeps the value
    // positive before the remainder.
    const int d = (7 - TrackDrawerHoverModel::Direction) % 6;
    _createTrack(block, TrackType::Straight, d, true);
    StartTrackStartPort = d;
    _startTrackEndPort = (d + 3) % 6;
    SetHoverModelVisible(false);
    ActionCursor::Show();
}

// A null block means bare floor, which is handled like a buildable cell because the editor may add
// a block there. The order matters on that path: undo the temporary bend, add or drop pieces from
// the true heading, set the slopes, and only then look for a loop to close, which may bend the end
// again.
void TrackDrawerBase::BaseMoveToNewBlock(engine::GameObject* blockObject) {
    const std::optional<PointerState> pointer = _pointerState();
    if (!pointer) {
        engine::Log::Debug("error BaseMoveToNewBlock");
        return;
    }
    if (!DrawerGroup || !Land::Inst) return;
    const int m = DrawerGroup->Count();
    LandBlock* block = blockOf(blockObject);
    if (!block || Land::Inst->CanBuildTrackOnLandblock(block)) {
        if (_autoConnectOrTweaked && DrawerGroup->Count() > 0)
            ChangeTrack(DrawerGroup->GetLastPaintedTrack()->OnBlock, _autoConnectOrTweakedType,
                        _autoConnectOrTweakedDirection);
        ResetDirectionTweak();
        _lastMoveHasCreatedTrack = _createTrackOnBlock(blockObject, *pointer);
        const int count = DrawerGroup->Count();
        if (block && (DrawerGroup->HasPreviewTrackOnCoord(block->Coords) || (count > m && count > 0)) &&
            DrawerGroup->PaintedTracksList.size() >= 2)
            _fixLastTrackHeight(block, pointer->isOnGrid, pointer->floorSnapPos);
    } else {
        _createTrackOnNotValidBlock(block, *pointer);
        _lastMoveHasCreatedTrack = false;
    }
    CheckAutoConnect();
}

// Expects exactly two pieces. The second goes, and the first returns to the level straight it was
// started as.
void TrackDrawerBase::_backToStart() {
    DrawerGroup->RemoveLastTrack();
    TrackPreview* first = DrawerGroup->GetFirstPaintedTrack();
    first->LevelDiffStart = 0;
    first->LevelDiffEnd = 0;
    ActionCursor::SnapToBlock(first->OnBlock);
    ChangeTrack(first->OnBlock, TrackType::Straight, StartTrackStartPort);
}

// Needs three or more pieces, which both callers ensure. For cells A, B, C with the pointer back
// on B, it drops C and B, then adds B again as a straight heading from A to B, since B may have
// been bent towards C.
void TrackDrawerBase::_stepBack(LandBlock* block, const PointerState& pointer) {
    const Cell removed = DrawerGroup->GetLastCoords();
    DrawerGroup->RemoveLastTrack();
    DrawerGroup->RemoveLastTrack();
    const int d = directionTo(DrawerGroup->GetLastPaintedTrack()->OnBlock, block, pointer.floorSnapPos);
    if (!block && pointer.isOnGrid) block = _addBlock(pointer.floorCoords);
    if (!block) return;
    _createTrack(block, TrackType::Straight, d, true);
    if (DrawerGroup->IsOverwrite(removed)) DrawerGroup->OverwritePop();
}

bool TrackDrawerBase::_createTrackOnBlock(engine::GameObject* blockObject, const PointerState& pointer) {
    const int n = DrawerGroup->Count();
    if (n == 0) return false;
    LandBlock* block = blockOf(blockObject);
    TrackPreview* last = DrawerGroup->GetLastPaintedTrack();
    const Cell lastCell = DrawerGroup->GetLastCoords();
    const Cell target = block ? block->Coords : pointer.floorCoords;
    if (!block && !pointer.isOnGrid)
        engine::Log::Debug(std::to_string(engine::Time::frameCount) + " currBlockObject == null (" +
                           std::to_string(target.x) + ", " + std::to_string(target.y) +
                           ") and is not on grid");

    // The pointer skipped cells, so the gap is filled along a path. fromDirection is the port of
    // the last cell that faces away from the target: a target in direction 0 gives 3.
    if (HexUtility::Distance(target, lastCell) >= 2) {
        const int fromDirection = Port::RotationFrom2Pos(cellPos(target), cellPos(lastCell));
        int added = 0;
        const int k = _buildLine(lastCell, fromDirection, target, &added);
        // Only after a walk that added pieces, so a gap the path cannot cross ends the re-move.
        if (k > 0 && pointer.isOnGrid && added > 0) {
            ActionCursor::SnapToBlock(DrawerGroup->GetLastPaintedTrack()->OnBlock);
            BaseMoveToNewBlock(pointer.hoverBlock);
        }
        return k > 0;
    }

    if (n == 1) {
        const int d = directionTo(last->OnBlock, block, pointer.floorSnapPos);
        if (!block) {
            if (pointer.isOnGrid)
                block = _addBlock(pointer.floorCoords);
            else
                engine::Log::Debug("!pointer_isOnGrid");
        }
        if (!block) return false;
        if (_inputType == TrackDrawerInputType::Touch) return _createTrackAndAdjustLast(last, block, true);
        if (last->BaseType == TrackType::Conner) {
            // A start piece bent by the wheel keeps its shape: the line may leave only by its two
            // ports, such as 1 and 3 for p = 1.
            const int p = GetStartPortByTurnIndex(StartTrackStartPort, FirstTrackTurnIndex);
            if (d != p && d != (p + 2) % 6) return false;
            _createTrack(block, TrackType::Straight, d, true);
            return true;
        }
        if (d == StartTrackStartPort || d == _startTrackEndPort) {
            _createTrack(block, TrackType::Straight, d, true);
            return true;
        }
        return _createTrackAndAdjustLast(last, block, true);
    }

    if (DrawerGroup->HasPreviewTrackOnCoord(target)) {
        if (n == 2) {
            TrackPreview* first = DrawerGroup->GetFirstPaintedTrack();
            first->LevelDiffStart = 0;
            first->LevelDiffEnd = 0;
            // When the last move made a piece, the second one is taken back; otherwise it stays
            // and is only straightened.
            if (_lastMoveHasCreatedTrack) {
                _backToStart();
            } else {
                ChangeTrack(last->OnBlock, TrackType::Straight,
                            neighbourDirection(DrawerGroup->GetBeforeLastCoords(), lastCell));
            }
            return false;
        }
        if (target == DrawerGroup->GetBeforeLastCoords()) {
            _stepBack(block, pointer);
            return true;
        }
        // On the end piece itself, the piece becomes a straight along the way the line came in.
        // The extra move after a jump ends here once the jump has reached the pointer.
        if (target == lastCell) {
            ChangeTrack(last->OnBlock, TrackType::Straight,
                        neighbourDirection(DrawerGroup->GetBeforeLastCoords(), lastCell));
            return false;
        }
        if (!block) block = Land::Inst->GetBlock(target);
        return block && _createTrackAndAdjustLast(last, block, true);
    }

    if (!block) block = _addBlock(pointer.floorCoords);
    return block && _createTrackAndAdjustLast(last, block, true);
}

// Bends the last piece from its heading towards block and, when create is set, adds a straight
// there with heading d. With create false only the bend happens, for cells that cannot take track.
// A line of two or more that cannot make the turn is left unchanged and gives false.
bool TrackDrawerBase::_createTrackAndAdjustLast(TrackPreview* last, LandBlock* block, bool create) {
    const int n = DrawerGroup->Count();
    const int d = directionTo(last->OnBlock, block, glm::vec3(0.f));
    const int to = (d + 3) % 6;
    const bool can = Port::CanConnect(last->Direction, to);
    LandBlock* lastBlock = last->OnBlock;
    // By touch the start piece has no fixed direction yet, so it simply turns to face the second
    // cell.
    if (n == 1 && _inputType == TrackDrawerInputType::Touch) {
        ChangeTrack(lastBlock, TrackType::Straight, d);
        if (create) _createTrack(block, TrackType::Straight, d, true);
        return true;
    }
    // Nothing lies behind the start, so it may swap its ends. Heading 0 it is entered at 3, and no
    // corner joins 3 and 2; turned to heading 3 it is entered at 0, and corner 0 joins 0 and 2.
    if (n == 1 && !can) {
        engine::Log::Debug("the start piece turns round");
        last = ChangeTrack(lastBlock, TrackType::Straight, (last->Direction + 3) % 6);
        if (!last) return false;
    }
    if (n >= 2 && !can) return false;
    if (create) _createTrack(block, TrackType::Straight, d, true);

    const int dir = last->Direction;
    if (Port::IsSameDirection(dir, d)) {
        ChangeTrack(lastBlock, TrackType::Straight, d);
        return true;
    }
    // p starts as the entry port. For heading 0 that is 3, and corner 3 joins 3 and 5; the shift
    // gives (3 + 4) % 6 = 1, and corner 1 joins 1 and 3. Both keep the entry, so the piece behind
    // stays connected.
    int p = (dir + 3) % 6;
    const int distance = Port::ConnectDistance(dir, to);
    if (distance == 5 || distance == -1) p = (p + 4) % 6;
    // LevelDiffEnd goes with the port named by Direction. That was the exit of the straight, but
    // in the unshifted corner it is the entry, so the two values change places. The shifted corner
    // names its exit and needs no swap.
    if ((p - dir + 6) % 6 == 3) std::swap(last->LevelDiffStart, last->LevelDiffEnd);
    ChangeTrack(lastBlock, TrackType::Conner, p);
    return true;
}

// The line never grows here. It steps back if the cell is the one before last; otherwise at most
// its end bends towards the cell.
void TrackDrawerBase::_createTrackOnNotValidBlock(LandBlock* block, const PointerState& pointer) {
    const int n = DrawerGroup->Count();
    if (n == 0 || !block) return;
    TrackPreview* last = DrawerGroup->GetLastPaintedTrack();
    const Cell lastCell = DrawerGroup->GetLastCoords();
    if (HexUtility::Distance(block->Coords, lastCell) > 1) return;
    if (n == 1) {
        const int d = directionTo(last->OnBlock, block, pointer.floorSnapPos);
        if (d == StartTrackStartPort || d == _startTrackEndPort) return;
        _createTrackAndAdjustLast(last, block, false);
        return;
    }
    const bool previewed = DrawerGroup->HasPreviewTrackOnCoord(block->Coords);
    const bool beforeLast = block->Coords == DrawerGroup->GetBeforeLastCoords();
    if (n == 2 && previewed) {
        if (beforeLast) _backToStart();
        return;
    }
    if (n > 2 && beforeLast) {
        _stepBack(block, pointer);
        return;
    }
    if (n > 2 && block->Coords == lastCell) return;
    _createTrackAndAdjustLast(last, block, false);
}

// Turns the piece on from so that it meets the path, then adds pieces up to to. The result is the
// path length, or 0 when there is no path or the first step is too sharp; added counts the pieces
// really made, fewer when the walk stops at an absent or hidden block.
int TrackDrawerBase::_buildLine(const Cell& from, int fromDirection, const Cell& to, int* added) {
    if (added) *added = 0;
    std::vector<Cell> path;
    if (!_pathFinder || !_pathFinder->FindPath(from, to, path) || path.empty()) return 0;
    const int k = static_cast<int>(path.size());
    const int toPort = neighbourDirection(from, path[0]);
    if (DrawerGroup->Count() > 1)
        fromDirection = neighbourDirection(from, DrawerGroup->GetBeforeLastCoords());
    if (!Port::CanConnect(fromDirection, toPort)) return 0;

    LandBlock* fromBlock = Land::Inst->GetBlock(from);
    int a;
    // a is the port by which the piece is left. Entered at 3, the left case makes corner 1 and
    // leaves by 1, the right case makes corner 3 and leaves by 5, and the straight leaves by 0.
    if (Port::CanConnectLeft(fromDirection, toPort)) {
        a = (fromDirection + 4) % 6;
        ChangeTrack(fromBlock, TrackType::Conner, a);
    } else if (Port::CanConnectRight(fromDirection, toPort)) {
        ChangeTrack(fromBlock, TrackType::Conner, fromDirection);
        a = (fromDirection + 2) % 6;
    } else {
        ChangeTrack(fromBlock, TrackType::Straight, fromDirection);
        a = (fromDirection + 3) % 6;
    }
    for (int i = 0; i < k; ++i) {
        LandBlock* block = Land::Inst->GetBlock(path[i]);
        if (!block) {
            engine::Log::Debug("landBlock == null !");
            break;
        }
        // Outside the editor a hidden block is no part of the map: the jump stops before it.
        if (!block->Visible && !_addsBlocks()) break;
        // Leaving a cell by port a means entering the next by the opposite port: a = 0 gives b =
        // 3. If the cell after lies at 1, corner 1 joins 1 and 3. In the last cell a keeps its old
        // value, opposite b, so no turn is asked for.
        const int b = (a + 3) % 6;
        int c = a;
        if (i < k - 1) a = neighbourDirection(path[i], path[i + 1]);
        if (Port::CanConnectLeft(b, a)) {
            c = (b + 4) % 6;
            _createTrack(block, TrackType::Conner, c, false);
        } else if (Port::CanConnectRight(b, a)) {
            c = (b + 2) % 6;
            _createTrack(block, TrackType::Conner, b, false);
        } else {
            _createTrack(block, TrackType::Straight, i == 0 ? b : neighbourDirection(path[i - 1], path[i]),
                         false);
        }
        if (added) ++*added;
        a = c;
    }
    return k;
}

void TrackDrawerBase::_fixLastTrackHeight(LandBlock* block, bool isOnGrid, const glm::vec3& floorSnapPos) {
    TrackPreview* last = DrawerGroup->GetLastPaintedTrack();
    TrackPreview* prev = DrawerGroup->GetBeforeLastPaintedTrack();
    if (!last || !prev || !last->OnBlock || !prev->OnBlock) return;
    if (!block && !isOnGrid) return;
    // LevelDiffEnd belongs to the port named by Direction and LevelDiffStart to the other, so e,
    // the port towards the new end, picks the field. For a start straight with start port 0,
    // leaving by port 3 writes LevelDiffStart.
    const int e = directionTo(prev->OnBlock, block, floorSnapPos);
    const int diff = LandBlock::GetLevelDiff(*prev->OnBlock, *last->OnBlock);
    if (DrawerGroup->PaintedTracksList.size() == 2) {
        if (e == _startTrackEndPort) prev->LevelDiffStart = diff;
        if (e == StartTrackStartPort) prev->LevelDiffEnd = diff;
        if (prev->BaseType == TrackType::Conner) {
            if (e == prev->Direction)
                prev->LevelDiffEnd = diff;
            else
                prev->LevelDiffStart = diff;
        }
    } else if (prev->OnBlock->Level != last->OnBlock->Level) {
        if (e == prev->Direction)
            prev->LevelDiffEnd = diff;
        else
            prev->LevelDiffStart = diff;
    }
    const Cell cell = prev->OnBlock->Coords;
    // This bypasses the drawer's own ChangeTrack, so the limit colour is applied by hand. With a
    // limit of 3 and five pieces, the one before last is the fourth and turns red; with four
    // pieces it is the third and does not.
    TrackPreview* rebuilt = DrawerGroup->ChangeTrack(cell, prev->BaseType, prev->Direction, _previewRootTm);
    if (rebuilt && _hasTrackLimit && _trackLimitNum < DrawerGroup->Count() - 1)
        rebuilt->SetColor(TrackColorRed);
}

// Bends the end of a line of four or more pieces when it has come back beside its start and a port
// waits there. Side d + 5 is tried before d + 1: for d = 0 these give corner 3, joining 3 and 5,
// or corner 1, joining 1 and 3, so the entry port 3 stays in use. An earlier tweak stops the
// search, so the wheel's choice stands.
void TrackDrawerBase::CheckAutoConnect() {
    if (!DrawerGroup || !Land::Inst || _autoConnectOrTweaked) return;
    const TrackDrawerGroup& g = *DrawerGroup;
    if (g.Count() < 4) return;
    const Cell first = g.GetFirstCoords();
    const Cell last = g.GetLastCoords();
    if (HexUtility::Distance(last, first) > 1 || HexUtility::Distance(first, g.PaintedTracksList[1]) != 1)
        return;
    TrackPreview* lastPreview = g.GetLastPaintedTrack();
    const int d = lastPreview->Direction;
    auto joins = [&](int side) {
        const Cell n = HexUtility::GetNeighbour(last, side);
        const LandBlock* block = Land::Inst->GetBlock(n);
        if (!block) return false;
        const int port = (side + 3) % 6;
        // The first cell is asked through the group because its piece is only a preview; other
        // cells are asked for laid track.
        if (n == first) return port == g.GetFirstTrackNotConnectPort();
        const TrackObject* t = block->GetTrack();
        return t && (t->StartPort == port || t->EndPort == port);
    };
    if (joins((d + 5) % 6)) {
        ChangeTrack(lastPreview->OnBlock, TrackType::Conner, (d + 3) % 6);
        DirectionTweak(TrackType::Straight, d);
    } else if (joins((d + 1) % 6)) {
        ChangeTrack(lastPreview->OnBlock, TrackType::Conner, (d + 1) % 6);
        DirectionTweak(TrackType::Straight, d);
    }
}

// ---- wheel and arrows ----

void TrackDrawerBase::DrawOnMouseWheel(float axis) {
    if (!DrawerGroup || DrawerGroup->Count() == 0) return;
    if (DrawerGroup->Count() < 2) {
        // Adding 5 or 7 before the remainder steps back or forward by one without going below
        // zero: from 0 to 5 or to 1.
        FirstTrackTurnIndex = axis > 0.f ? (FirstTrackTurnIndex + 5) % 6 : (FirstTrackTurnIndex + 7) % 6;
        const int p = GetStartPortByTurnIndex(StartTrackStartPort, FirstTrackTurnIndex);
        const bool straight = FirstTrackTurnIndex == 0 || FirstTrackTurnIndex == 3;
        TrackPreview* first = ChangeTrack(DrawerGroup->GetFirstPaintedTrack()->OnBlock,
                                          straight ? TrackType::Straight : TrackType::Conner, p);
        const std::optional<PointerState> pointer = _pointerState();
        if (!pointer) {
            engine::Log::Debug("error FSM_DrawOnMouseWheel");
            return;
        }
        if (first && first->OnBlock)
            UpdateCursor(first->OnBlock->gameObject(), pointer->isOnGrid, pointer->floorCoords);
        return;
    }
    if (axis > -0.01f && axis < 0.01f) return;
    TrackPreview* last = DrawerGroup->GetLastPaintedTrack();
    const int d = last->Direction;
    const int e = neighbourDirection(DrawerGroup->GetLastCoords(), DrawerGroup->GetBeforeLastCoords());
    // The end piece can be a straight or one of two corners, all keeping the entry port e. For e =
    // 3 a positive axis gives corner 3 and a negative one corner 1; turning the other way returns
    // to the straight, and turning further does nothing.
    if (last->BaseType == TrackType::Straight) {
        ChangeTrack(last->OnBlock, TrackType::Conner, axis > 0.f ? e : (e + 4) % 6);
        // Only the first change stores a shape, so several wheel turns still go back to the one
        // before them.
        if (!_autoConnectOrTweaked) DirectionTweak(TrackType::Straight, d);
        return;
    }
    if ((axis > 0.f && (d + 2) % 6 == e) || (axis < 0.f && d == e)) {
        ChangeTrack(last->OnBlock, TrackType::Straight, e);
        if (!_autoConnectOrTweaked) DirectionTweak(TrackType::Conner, d);
    }
}

void TrackDrawerBase::UpdateCursor(engine::GameObject* blockObject, bool isOnGrid, const Cell& floorCoords) {
    TrackDrawerCursor* cursor = TrackDrawerCursor::Inst;
    if (!cursor || !DrawerGroup || DrawerGroup->Count() == 0 || !Land::Inst) return;
    LandBlock* center = blockOf(blockObject);
    if (center && !Land::Inst->CanBuildTrackOnLandblock(center)) {
        cursor->Clean();
    } else if (DrawerGroup->Count() == 1) {
        cursor->CheckWith1TweakedTrack(*DrawerGroup, center, isOnGrid, floorCoords);
    } else {
        const TrackPreview* last = DrawerGroup->GetLastPaintedTrack();
        cursor->CheckWithChain(*DrawerGroup, center, last->BaseType, last->Direction, last->Direction,
                               isOnGrid, floorCoords);
    }
    cursor->UpdateDraw();
}

// ---- commit ----

void TrackDrawerBase::_finishDraw() {
    Land* land = Land::Inst;
    if (!DrawerGroup || !land) return;
    // Saved once for the whole line, before the loop changes the map.
    if (DrawerGroup->Count() >= 1 && (!_hasTrackLimit || _trackLimitNum >= 1))
        History::Save(HistoryTargetType::ManyTracks, HistoryAction::Add, true);
    int laid = 0;
    for (const auto& kv : DrawerGroup->PaintedTracks) {
        // Both breaks end the line, while the later checks skip one piece. Skipped pieces do not
        // use up the limit, as laid rises only after CreateTrack succeeds: with a limit of 3 and a
        // train on the second cell, the first, third and fourth can be laid.
        if (land->IsOnOtherSideOfSubtractShop(kv.first)) break;
        if (_hasTrackLimit && laid >= _trackLimitNum) break;
        LandBlock* block = kv.second ? kv.second->OnBlock : nullptr;
        // A jump may have crossed a train; the track under it stays.
        if (!block || land->HasTrain(block)) continue;
        if (!block->Visible && !_addsBlocks()) continue;
        const ToolType tool =
            kv.second->BaseType == TrackType::Conner ? ToolType::TrackConner : ToolType::TrackStraight;
        // CreateTrack is given the direction one step lower than the preview's: 0 becomes 5 and 3
        // becomes 2.
        if (!EditorCore::CreateTrack(block->gameObject(), tool,
                                     static_cast<float>((kv.second->Direction + 5) % 6)))
            continue;
        if (LevelManager::IsEditorMode() && !EditorCore::TestMode) EditorCore::ShowBlockAround(block);
        ++laid;
    }
    UpdateTrackLimit();
    LevelManager::UpdateCurrentSceneResource();
    LevelManager::OnResourceChanged();
}

// The commit must come before Reset, which empties the group it reads. A line with no pieces lays
// nothing and saves no history.
void TrackDrawerBase::BaseConfirmCurrentLine() {
    ActionCursor::Hide();
    _finishDraw();
    Reset();
    SetHoverModelVisible(true);
    LevelManager::CleanAutomatonPass();
}

// The same ending without the commit, so the map, history and resources stay as they were.
void TrackDrawerBase::BaseCancelCurrentLine() {
    ActionCursor::Hide();
    SetHoverModelVisible(true);
    Reset();
}

}  // namespace TamselPuzzle
