/*
 * Runs track drawing for the mouse as steps that a state graph calls: hover, click, draw, then
 * confirm or cancel. While hovering it moves, turns and colours the hover model, whose direction
 * becomes that of the first preview piece on a click. From then on the base class keeps the line,
 * and this code passes on moves and wheel turns. Confirm and cancel both end by placing the hover
 * model again for the next line.
 */
#include "editor/TrackDrawer.h"

#include "editor/ActionCursor.h"
#include "editor/LayerManager.h"
#include "editor/TrackDrawerHoverModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "input/CameraControler.h"
#include "input/MouseUX.h"
#include "levels/MessageManager.h"
#include "world/Land.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {

namespace {

LandBlock* blockOf(engine::GameObject* obj) {
    return obj ? obj->GetComponent<LandBlock>() : nullptr;
}

}  // namespace

void TrackDrawer::Awake() {
    _inst = this;
    Init();
}

void TrackDrawer::Start() {
    SetHoverModelVisible(false);
}

void TrackDrawer::OnDestroy() {
    ResetDirectionTweak();
    if (_inst == this) _inst = nullptr;
    TrackDrawerBase::OnDestroy();
}

// Chosen so that a line started from the hover model lies on the wanted axis. BaseStartNewLine
// takes (7 - hover direction) % 6: neighbour 2 gives 5 here and port 2 there, while neighbour 1
// gives 3 and then port 4, the other end of the same straight.
int TrackDrawer::_covertDirection(int direction) {
    switch (direction) {
        case 0:
            return 1;
        case 1:
            return 3;
        case 2:
            return 5;
        case 3:
            return 4;
        case 4:
            return 0;
        case 5:
            return 2;
        default:
            return 0;
    }
}

void TrackDrawer::FSM_OnEnterDrawMode() {
    BaseStartDraw();
    SetHoverModelVisible(true);
    MouseUX::UpdateUIState();
    MouseUX::ResetInput();
    if (MouseUX::IsHoverBlock) FSM_HoverOnNewBlock(MouseUX::HoveringBlock);
}

void TrackDrawer::FSM_HoverOnNewBlock(engine::GameObject* newHoverBlockObject) {
    Land* land = Land::Inst;
    if (!land) return;
    LandBlock* block = blockOf(newHoverBlockObject);
    if (block && !block->HasTrack()) {
        // The lowest direction whose neighbour has a port facing back wins. Across direction 1
        // that port is (1 + 3) % 6 = 4.
        for (int d = 0; d < 6; ++d) {
            const LandBlock* n = land->GetBlock(HexMapTools::HexUtility::GetNeighbour(block->Coords, d));
            const TrackObject* t = n ? n->GetTrack() : nullptr;
            if (t && t->IsConnectedToPort((d + 3) % 6)) {
                TrackDrawerHoverModel::SetDirection(_covertDirection(d));
                break;
            }
        }
    } else if (block) {
        // On a laid track the model follows a connected end, the start port being tried first.
        const TrackObject* t = block->GetTrack();
        if (land->IsTrackConnectedAtStart(t))
            TrackDrawerHoverModel::SetDirection(_covertDirection(t->StartPort));
        else if (land->IsTrackConnectedAtEnd(t))
            TrackDrawerHoverModel::SetDirection(_covertDirection(t->EndPort));
        else
            TrackDrawerHoverModel::SetDirection(t->Direction);
    }
    TrackDrawerHoverModel::SetPosition(block ? block->transform()->position() : MouseUX::FloorSnapPos);
    if (land->CanBuildTrackOnLandblock(block))
        TrackDrawerHoverModel::SetColorValid();
    else
        TrackDrawerHoverModel::SetColorNotValid();
}

void TrackDrawer::FSM_HoverOnMouseWheel(float axis) {
    // Without this dead zone an axis of zero would turn the model by -1.
    if (axis > -0.01f && axis < 0.01f) return;
    TrackDrawerHoverModel::OffsetDirection(axis > 0.f ? 1 : -1);
}

// Each way out sends exactly one event, so the graph hears either a start or a refusal.
void TrackDrawer::FSM_HoverOnClickBlock(engine::GameObject* clickedBlockObject) {
    LandBlock* block = blockOf(clickedBlockObject);
    if (LayerManager::IsLocking(EditorLayer::Track)) {
        if (MessageManager::Inst)
            MessageManager::Inst->Pop_Common_Message("MSG/layer_locked", 0.f, 0.f, 2.f,
                                                     block ? block->transform() : nullptr);
        MouseUX::TrackDrawEvent_BlockNotValid();
        return;
    }
    if (Land::Inst && (!block || Land::Inst->CanBuildTrackOnLandObject(clickedBlockObject))) {
        BaseStartNewLine(clickedBlockObject, TrackDrawerInputType::Mouse, MouseUX::IsOnFloorGrid,
                         MouseUX::FloorCoords);
        // A click off the grid starts no line; the graph must not enter drawing for it.
        if (DrawerGroup && DrawerGroup->Count() > 0) {
            MouseUX::TrackDrawEvent_StartDraw();
            return;
        }
    }
    MouseUX::TrackDrawEvent_BlockNotValid();
}

void TrackDrawer::FSM_DrawOnNewBlock(engine::GameObject* blockObject) {
    BaseMoveToNewBlock(blockObject);
}

void TrackDrawer::FSM_DrawUpdateCursor(engine::GameObject* blockObject) {
    const std::optional<PointerState> pointer = _pointerState();
    if (!pointer) {
        engine::Log::Debug("error FSM_DrawUpdateCursor");
        return;
    }
    UpdateCursor(blockObject, pointer->isOnGrid, pointer->floorCoords);
}

void TrackDrawer::FSM_DrawOnMouseWheel(float axis) {
    DrawOnMouseWheel(axis);
}

void TrackDrawer::FSM_DrawConfirm() {
    BaseConfirmCurrentLine();
    CameraControler::UpdateCameraCenterToMapBoundCenter();
    // The commit has changed the map and shown the model again, so its place, direction and colour
    // are worked out anew.
    FSM_HoverOnNewBlock(MouseUX::HoveringBlock);
}

void TrackDrawer::FSM_DrawCancel() {
    BaseCancelCurrentLine();
    FSM_HoverOnNewBlock(MouseUX::HoveringBlock);
}

void TrackDrawer::FSM_OnInputCancel() {
    BaseExitDraw();
    MouseUX::CancelToolMode();
}

void TrackDrawer::BreakExit() {
    ActionCursor::Hide();
    // Being static, this may run with no drawer left; the hover model is then hidden through its
    // own instance. Reset works on shared state and needs no drawer either.
    if (_inst)
        _inst->SetHoverModelVisible(false);
    else if (TrackDrawerHoverModel::_inst)
        TrackDrawerHoverModel::_inst->gameObject()->SetActive(false);
    Reset();
}

void TrackDrawer::ForceExit() {
    MouseUX::TrackDrawEvent_ForceExit();
}

}  // namespace TamselPuzzle
