// The touch editor control's modes, taps, rays and panels.
#include "input/TouchUX.h"

#include <array>
#include <string_view>

#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "editor/ObjectHighlightManager.h"
#include "editor/TouchTrackDrawer.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/PlaneCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/HoverModel.h"
#include "input/LayerManagerUI.h"
#include "input/MapBound.h"
#include "input/ToolCursorModelController.h"
#include "input/TouchCamera.h"
#include "input/TouchCameraPanel.h"
#include "input/TouchInputController.h"
#include "input/TouchPointCursor.h"
#include "levels/DZView.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "ui/MainToolPanel.h"
#include "ui/TouchCurrentToolPanel.h"
#include "ui/TouchPanels.h"
#include "ui/ToyGoalListUi.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/Def.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

using engine::GameObject;
using engine::Log;

namespace {

// Touch picks reach 100 units; the floor ray and the mouse's block pick use the longer
// kFloorDistance.
constexpr float kPickDistance = 100.f;
constexpr float kFloorDistance = 1000.f;
constexpr const char* kRunningRefusal = "正在运行不可使用工具";
constexpr const char* kNotEditorRefusal = "非编辑器模式和测试模式下不能设置地块";

struct ToolButton {
    std::string_view name;
    ToolCatalog catalog;
    ToolType tool;
};
// Names here are compared exactly and before the prefix tests in CheckToolEvent. Keep the array
// size equal to the number of rows: spare elements would have an empty name and so match an empty
// button name.
constexpr std::array<ToolButton, 20> kToolButtons = {{
    {"single_straight", ToolCatalog::TrackAdd, ToolType::TrackSingleStraight},
    {"single_conner", ToolCatalog::TrackAdd, ToolType::TrackSingleConner},
    {"single_slope", ToolCatalog::TrackAdd, ToolType::TrackSingleSlope},
    {"single_slope_conner1", ToolCatalog::TrackAdd, ToolType::TrackSingleSlopeConner1},
    {"single_slope_conner2", ToolCatalog::TrackAdd, ToolType::TrackSingleSlopeConner2},
    {"Tool Lower Block", ToolCatalog::Block, ToolType::BlockLower},
    {"Tool Raise Block", ToolCatalog::Block, ToolType::BlockRaise},
    {"Tool Water Block", ToolCatalog::Block, ToolType::BlockWater},
    {"Tool Earth Block", ToolCatalog::Block, ToolType::BlockEarth},
    {"Set Active Block", ToolCatalog::Marker, ToolType::BlockSetActive},
    {"Add Trigger", ToolCatalog::Marker, ToolType::TriggerAdd},
    {"Train", ToolCatalog::Train, ToolType::TrainAdd},
    {"Tool Erase", ToolCatalog::Erase, ToolType::Erase},
    {"ClockTower", ToolCatalog::Crane, ToolType::CraneClockTower},
    {"Portal", ToolCatalog::Crane, ToolType::CranePortal},
    {"Gate", ToolCatalog::Crane, ToolType::CraneGate},
    {"Warehouse", ToolCatalog::Crane, ToolType::CraneWarehouse},
    {"manufacture_a", ToolCatalog::Factory, ToolType::FactoryManufactureA},
    {"manufacture_b", ToolCatalog::Factory, ToolType::FactoryManufactureB},
    {"assembly", ToolCatalog::Factory, ToolType::FactoryAssembly},
}};

// The names are indexed by the enum's value, so their order must follow ContextType; a value past
// the table reads as "None".
const char* ContextTypeName(ContextType t) {
    static constexpr std::array<const char*, 15> kNames = {
        "None",  "Track", "Portal",  "Gate",        "Trigger", "Train",   "Store", "ClockTower",
        "Paint", "Solo",  "Factory", "Manufacture", "Village", "Rotator", "Block"};
    const auto i = static_cast<std::size_t>(t);
    return i < kNames.size() ? kNames[i] : "None";
}

// True only while a level is being edited and not test-played. Block contexts are opened under
// this condition alone.
bool designing() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}

LandBlock* BlockOf(GameObject* obj) {
    return obj ? obj->GetComponent<LandBlock>() : nullptr;
}

// The block object a collider belongs to (the block's pick collider is a child of it).
GameObject* BlockObjectOf(GameObject* hit) {
    // A collider without a LandBlock above it comes back unchanged, so callers that need a block
    // still have to test the result with BlockOf.
    if (!hit) return nullptr;
    if (auto* block = hit->GetComponentInParent<LandBlock>()) return block->gameObject();
    return hit;
}

void General(std::string_view view, bool show, bool instant = true) {
    if (show)
        engine::Views::Show("General", view, instant);
    else
        engine::Views::Hide("General", view, instant);
}

bool ScreenshotVisible() {
    return engine::Views::IsVisible("General", DZView::ScreenCapture_View);
}

// The touch camera the scene's reference holder names (every switch goes through it).
TouchCamera* SceneCamera() {
    // The cast yields null both for an empty reference and for a camera of another type, and each
    // caller then does nothing.
    return GameSceneLocal::Inst ? dynamic_cast<TouchCamera*>(GameSceneLocal::Inst->touchCamera) : nullptr;
}

// The tool cursor and the touch point marker.
void CursorVisible(bool on) {
    ToolCursorModelController::SetVisible(on);
}
void CursorModel(const std::string& name) {
    ToolCursorModelController::SwitchModel(name);
}
void CursorUpdate(GameObject* block) {
    ToolCursorModelController::UpdateTouch(block);
}
void PointBegin(glm::vec2 pos) {
    TouchPointCursor::Begin(pos);
}
void PointEnd() {
    TouchPointCursor::End();
}
void PointSet(glm::vec2 pos) {
    TouchPointCursor::SetTouchPoint(pos);
}

// The camera is looked up after the wait, not before it, so the routine holds no camera pointer
// across the pause.
engine::Routine EnableAfter(float seconds) {
    co_await engine::Seconds(seconds);
    TouchUX::EnableTouchCamera();
}

}  // namespace

// ---- life cycle ----

void TouchUX::Awake() {
    _inst = this;
}

void TouchUX::Start() {
    CursorVisible(false);
    Enter_IdleMode();
    _setMarkHighlights(false, false);
}

void TouchUX::OnDestroy() {
    // The shared state belongs to the current instance; an older one that dies later must not wipe
    // it.
    if (_inst != this) return;
    _inst = nullptr;
    cleanFloor();
    _touching = false;
    _touchCameraPanelOpened = false;
}

// Builds the objects the touch control works with and links them. The camera and its input
// controller go on the camera rig and into GameSceneLocal, which is where SceneCamera and
// TouchUIHelper look for them. Without a camera rig the control is still built, but its
// touchCamera is not set here.
TouchUX* TouchUX::BuildSceneObjects(GameObject* canvas) {
    // The floor under every cell, with or without a block.
    auto* floor = GameObject::Create("Mouse Floor Grid");
    floor->SetLayer(CameraControler::MouseFloorGridLayer);
    floor->AddComponent<engine::PlaneCollider>();
    GameObject::Create("Touch Track Drawer")->AddComponent<TouchTrackDrawer>();
    auto* ux = GameObject::Create("Touch UX")->AddComponent<TouchUX>();
    // The tool's model, carried by the touch hover model onto the block under the finger.
    auto* hover = GameObject::Create("Touch Hover Model")->AddComponent<HoverModel>();
    hover->type = HoverModel::HoverModelType::Touch;
    hover->toolModelObject = ToolCursorModelController::Build(hover->transform())->gameObject();
    ux->hoverModel = hover;
    if (CameraControler::Inst) {
        GameObject* rig = CameraControler::Inst->gameObject();
        auto* input = rig->AddComponent<TouchInputController>();
        auto* cam = rig->AddComponent<TouchCamera>();
        cam->inputController = input;
        ux->touchCamera = cam;
        if (GameSceneLocal::Inst) {
            GameSceneLocal::Inst->touchCamera = cam;
            GameSceneLocal::Inst->touchInputController = input;
        }
    }
    if (canvas) TouchPanels::Build(canvas, *ux);
    // The touch tool panel stands on the left, so the goal list with its add button and the layer panel
    // move to the right.
    auto toRight = [](engine::ui::RectTransform* rt, float anchorY) {
        // Anchors and pivot all move to the right edge, so x = -16 leaves a gap of 16 units there
        // whatever the panel's width; the height offset is kept.
        if (!rt) return;
        rt->anchorMin = rt->anchorMax = rt->pivot = {1.f, anchorY};
        rt->anchoredPosition = {-16.f, rt->anchoredPosition.y};
    };
    if (ToyGoalListUi::_inst) {
        toRight(ToyGoalListUi::_inst->boardTm.Get(), 1.f);
        if (engine::GameObject* add = ToyGoalListUi::_inst->addGoalButton.Get())
            toRight(add->GetComponent<engine::ui::RectTransform>(), 1.f);
    }
    if (LayerManagerUI::Inst)
        if (engine::Transform* view = LayerManagerUI::Inst->transform()->FindDeep(LayerManagerUI::kViewName))
            toRight(view->gameObject()->GetComponent<engine::ui::RectTransform>(), 0.5f);
    return ux;
}

// Touches are read first. The pointer path is skipped only on frames where a finger began or
// ended, so one press or release is not handled twice. On the other frames it runs too, and its
// hold branch is what moves a block being placed.
void TouchUX::Update() {
    if (_touching) _touchTime += engine::Time::unscaledDeltaTime;
    if (!UpdateTouchInput()) UpdateMouseInput();
}

// ---- the touch path ----

bool TouchUX::UpdateTouchInput() {
    const auto& touches = engine::Input::touches();
    _touchOverUI = ScreenshotVisible();
    // The flag is shared by all fingers of the frame: one finger over UI, or an open screenshot
    // view, blocks the press and release handling of the others as well.
    for (const engine::Touch& t : touches)
        _touchOverUI = _touchOverUI || ControlManager::IsTouchOverGameObject(t.fingerId);
    bool beganOrEnded = false;
    for (const engine::Touch& t : touches) {
        switch (t.phase) {
            case engine::TouchPhase::Began:
                if (!_touchOverUI) {
                    // The press time restarts with each accepted finger; IsTap later compares it
                    // with the release threshold.
                    _pressingTime = 0.f;
                    _onTouch(t.position);
                }
                beganOrEnded = true;
                break;
            case engine::TouchPhase::Moved:
                _pressingTime += engine::Time::unscaledDeltaTime;
                _onTouchMoved(t.position);
                break;
            case engine::TouchPhase::Ended:
                if (!_touchOverUI) {
                    if (IsTap(_pressingTime, glm::length(t.position - _touchStartPos)))
                        _onTouchFastRelease(t.position);
                    else
                        _onTouchRelease(t.position);
                }
                // Outside the UI test on purpose of the marker's life: a finger that slid onto a
                // panel before lifting must still end the ring.
                PointEnd();
                beganOrEnded = true;
                break;
            default:
                break;
        }
    }
    // One marker serves all fingers, so it follows the first touch in the list.
    if (!touches.empty()) PointSet(_getScreenPosition(touches.front().position));
    return beganOrEnded;
}

void TouchUX::_onTouch(glm::vec2 pos) {
    _touching = true;
    _touchTime = 0.f;
    _touchStartPos = pos;
    // A touch that hits nothing is passed on as null, which lets placing forget its old target and
    // still shows the marker.
    _onPointerDownObject(_touchPick(pos, false), _getScreenPosition(pos));
}

void TouchUX::_onTouchMoved(glm::vec2 pos) {
    _onPointerMoved(_touchPick(pos, true), _getScreenPosition(pos));
}

void TouchUX::_onTouchFastRelease(glm::vec2 pos) {
    _touching = false;
    if (GameObject* obj = _touchPick(pos, false)) _onPointerFastReleasedObject(obj);
    // The floor values are reset after the release has been handled, so they remain readable while
    // the tool or context runs.
    cleanFloor();
}

void TouchUX::_onTouchRelease(glm::vec2 pos) {
    _touching = false;
    _onPointerReleased(_touchPick(pos, false));
    cleanFloor();
}

// ---- the pointer path ----

void TouchUX::UpdateMouseInput() {
    const bool down = ControlManager::IsButtonDown_Accept();
    const bool up = ControlManager::IsButtonUp_Accept();
    const bool held = ControlManager::IsButtonPress_Accept();
    const bool overUI = ControlManager::IsPointerOverGameObject() || ScreenshotVisible();
    const glm::vec3 p = ControlManager::GetPointerPos();
    if (down && !overUI) {
        _pressingTime = 0.f;
        _mouseStartPos = p;
        _onMouseDown();
    }
    if (up) {
        if (!overUI) {
            // The same tap rule as for fingers: a short press with little travel goes to the fast
            // release, anything else to the ordinary one.
            if (IsTap(_pressingTime, glm::length(glm::vec3(p.x, p.y, 0.f) - _mouseStartPos)))
                _onMouseFastRelease();
            else
                _onMouseUp();
        }
        PointEnd();
    }
    if (held) {
        // Time spent over UI does not count towards the length of the press.
        if (!overUI) _pressingTime += engine::Time::unscaledDeltaTime;
        _onMouseHoldLeft();
    }
    PointSet(_getScreenPosition(glm::vec2(p)));
}

void TouchUX::_onMouseDown() {
    const glm::vec2 p(ControlManager::GetPointerPos());
    updateFloor(p);
    // Unlike the touch path, a press on nothing is not reported, so neither the mode nor the
    // marker reacts to it.
    if (GameObject* obj = GetMousePickObject()) _onPointerDownObject(obj, _getScreenPosition(p));
}

void TouchUX::_onMouseFastRelease() {
    if (GameObject* obj = GetMousePickObject()) _onPointerFastReleasedObject(obj);
    cleanFloor();
}

void TouchUX::_onMouseUp() {
    _onPointerReleased(GetMousePickObject());
    cleanFloor();
}

void TouchUX::_onMouseHoldLeft() {
    const glm::vec2 p(ControlManager::GetPointerPos());
    // The floor under the pointer is refreshed even over UI; only the placing and track actions
    // below are held back there.
    updateFloor(p);
    if (ControlManager::IsPointerOverGameObject()) return;
    GameObject* obj = GetMousePickObject();
    if (_state == State::Placing) {
        // With the context open, the target must stay put, because the popup acts on the object it
        // was opened for.
        if (!IsTouchContextVisible()) _placeMove(obj);
    } else if (_state == State::Track) {
        _onPointerMoved(obj, _getScreenPosition(p));
    }
}

// Both limits must hold. With the fallback threshold of 0.15, a press of 0.1 seconds counts as a
// tap only if it also travelled less than shortReleaseDistance; one of 0.2 seconds does not,
// however still it was.
bool TouchUX::IsTap(float pressingTime, float distance) const {
    const float threshold = Global::Inst ? Global::Inst->settings.touchReleaseThresdhold : 0.15f;
    return pressingTime < threshold && distance < shortReleaseDistance;
}

glm::vec2 TouchUX::_getScreenPosition(glm::vec2 pos) {
    const float h = static_cast<float>(std::max(engine::Screen::height, 1));
    // Scales pixels to the 1080-high frame of the marker: on a screen 540 high, (100, 200) becomes
    // (200, 400). The lower limit of 1 on the height keeps the division valid when the screen
    // reports 0.
    return pos * (1080.f / h);
}

// ---- pointer events by state ----

void TouchUX::_onPointerDownObject(GameObject* obj, glm::vec2 screenPos) {
    switch (_state) {
        case State::Placing:
            // While a context popup is open in placing mode, presses on the map must not pick a
            // new target.
            if (!IsTouchContextVisible()) _placeStart(obj);
            break;
        case State::Track:
            if (TouchTrackDrawer::_inst) TouchTrackDrawer::_inst->OnPointerDownObject(obj);
            break;
        case State::Mark:
            if (obj) {
                // Enter_MarkMode only stores the choice in _isMark, so the editor's current tool
                // is set at each press, before ExecuteCurrentTool reads it.
                EditorCore::CurrToolCatalog = ToolCatalog::Solution;
                EditorCore::CurrToolType = _isMark ? ToolType::Mark : ToolType::UnMark;
                EditorCore::ExecuteCurrentTool(obj, 0.f, true);
            }
            break;
        default:
            break;
    }
    PointBegin(screenPos);
}

// Only track drawing reacts here. Placing follows the finger through _onMouseHoldLeft instead, so
// a change to dragging has to be made there.
void TouchUX::_onPointerMoved(GameObject* obj, glm::vec2) {
    if (!obj) return;
    if (_state == State::Track && TouchTrackDrawer::_inst) TouchTrackDrawer::_inst->OnPointerMoved(obj);
}

void TouchUX::_onPointerReleased(GameObject* obj) {
    if (_state == State::Placing) {
        // Placing acts on the target remembered by the last start or move, not on the object under
        // the release; track drawing does receive the released object, which may be null.
        if (!IsTouchContextVisible()) OnConfirmPlacing();
    } else if (_state == State::Track) {
        if (TouchTrackDrawer::_inst) TouchTrackDrawer::_inst->OnPointerReleased(obj);
    }
}

void TouchUX::_onPointerFastReleasedObject(GameObject* obj) {
    if (!obj) return;
    // A tap may come without a hold frame, so the target is taken from the release itself before
    // OnConfirmPlacing uses it.
    if (!IsTouchContextVisible()) _currentPlacingBlockObject = obj;
    if (_state == State::Idle) {
        const ContextType type = _checkContext(obj);
        if (type != ContextType::None) Enter_ContextMode(obj, type);
    } else if (_state == State::Placing) {
        if (!IsTouchContextVisible()) OnConfirmPlacing();
    }
}

// ---- tool buttons ----

bool TouchUX::CheckToolEvent(const std::string& name) {
    if (!_inst) return false;
    TouchUX& self = *_inst;
    if (self._state == State::Idle || self._state == State::Mark) {
        if (name == "Solution Mark" || name == "Solution Unmark") {
            self.Enter_MarkMode(name == "Solution Mark");
            return true;
        }
    }
    if (self._state != State::Idle) return false;
    for (const ToolButton& b : kToolButtons)
        if (b.name == name) {
            self._onToolBtn(b.catalog, b.tool);
            return true;
        }
    if (name == "Track Create Mode") {
        if (AutomatonSystem::IsStopped())
            self.Enter_TrackMode();
        else
            Log::Info(kRunningRefusal);
        return true;
    }
    // Families with many members are told apart by prefix: a name starting with "village" gets the
    // Village catalog, and Def turns the full name into the tool type.
    const std::string_view n = name;
    ToolCatalog catalog = ToolCatalog::None;
    if (n.starts_with("creature"))
        catalog = ToolCatalog::Creature;
    else if (n.starts_with("village"))
        catalog = ToolCatalog::Village;
    else if (n.starts_with("factory"))
        catalog = ToolCatalog::Factory;
    else
        return false;
    self._onToolBtn(catalog, Def::Name2ToolType(name));
    return true;
}

// The gate in front of placing: tools change the map, so they start only while the automaton is
// stopped.
void TouchUX::_onToolBtn(ToolCatalog catalog, ToolType tool) {
    if (!AutomatonSystem::IsStopped()) {
        Log::Info(kRunningRefusal);
        return;
    }
    Enter_PlacingMode(catalog, tool);
}

// ---- modes ----

void TouchUX::Enter_IdleMode() {
    _setMarkHighlights(false, false);
    _state = State::Idle;
    EditorCore::SetSelectMode();
}

void TouchUX::Enter_PlacingMode(ToolCatalog catalog, ToolType tool) {
    CursorModel(Def::ToolType2Name(tool));
    // Dragging in this mode moves the block under the finger, so the camera must not pan along.
    // Exit_PlacingMode gives the pan back, and the two have to stay paired.
    disableTouchCameraPanOnly();
    _setMarkHighlights(false, false);
    _hideHud(true);
    TouchCurrentToolPanel::SetToolIcon(tool);
    General(DZView::Touch_CurrentTool_Panel, true);
    _state = State::Placing;
    EditorCore::SetToolMode(catalog, tool);
}

void TouchUX::Exit_PlacingMode() {
    if (!_inst) return;
    TouchUX& self = *_inst;
    // The state is Idle before ForceExitContext runs at the end, so a call of OnCloseContext from
    // there finds no Context state and does not exit a second time.
    self.Enter_IdleMode();
    CursorVisible(false);
    RecoverTouchCameraPan();
    self._restoreHud();
    General(DZView::Touch_CurrentTool_Panel, false);
    EditorUIManager::ForceExitContext();
}

void TouchUX::_placeStart(GameObject* obj) {
    // The target is stored before the checks, so a press off the blocks replaces the previous one
    // instead of leaving it for the release to use.
    _currentPlacingBlockObject = obj;
    LandBlock* block = BlockOf(obj);
    if (!block || !block->Visible) return;
    _placingState = PlacingState::Placed;
    if (hoverModel) hoverModel->MoveToBlockObject(obj);
    CursorVisible(true);
    CursorUpdate(obj);
}

void TouchUX::_placeMove(GameObject* obj) {
    // Stored even when null or hidden, for the same reason: the release applies the tool to
    // wherever the drag ended. The model stays on the last visible block meanwhile.
    _currentPlacingBlockObject = obj;
    LandBlock* block = BlockOf(obj);
    if (!block || !block->Visible) return;
    if (hoverModel) hoverModel->MoveToBlockObject(obj);
    CursorUpdate(obj);
}

void TouchUX::OnConfirmPlacing() {
    _placingState = PlacingState::Idle;
    CursorVisible(false);
    // A tool that reports failure ends the placing here: no camera move and no popup for an object
    // that was not changed.
    if (!EditorCore::ExecuteCurrentTool(_currentPlacingBlockObject, 0.f, true)) return;
    const ContextType type = _checkContext(_currentPlacingBlockObject);
    // _checkContext returns before its own focus when the object has no context, so this call
    // brings the camera to it in that case too.
    _focusToObject(_currentPlacingBlockObject);
    if (type != ContextType::None) PlacingContext(type);
}

// Opens the popup for what was just placed without leaving Placing: _state is left alone, so
// OnCloseContext ignores the closing and the next press can place again with the same tool.
void TouchUX::PlacingContext(ContextType type) {
    _currentContextObject = _currentPlacingBlockObject;
    _currentContext = type;
    if (GameSceneLocal::Inst && GameSceneLocal::Inst->SceneHook && _currentContextObject)
        GameSceneLocal::Inst->SceneHook->SetPosition(_currentContextObject->transform()->position());
    _setTempContextMode();
    EditorCore::SetContextMode(type);
    ContextPopup::ShowContextUIByType(type);
}

void TouchUX::_setTempContextMode() {
    _isTempContextMode = true;
    // The panel's visibility is remembered before it is hidden; HideTouchContext reads the flag to
    // decide whether to bring it back.
    _touchCameraPanelOpened = TouchCameraPanel::IsVisible();
    if (_touchCameraPanelOpened) TouchCameraPanel::Hide(true);
}

ContextType TouchUX::_checkContext(GameObject* obj) {
    // No context while the automaton runs or right after a crash, when objects are not to be
    // edited.
    if (!AutomatonSystem::IsStopped() || AutomatonSystem::JustCrashed()) return ContextType::None;
    ContextType type = ContextPopup::GetContextType(obj);
    // An object with nothing special on it still offers the plain block context, but only to a
    // designer and only on a visible block.
    if (type == ContextType::None) {
        LandBlock* block = BlockOf(obj);
        if (!designing() || !block || !block->Visible) return ContextType::None;
        type = ContextType::Block;
    }
    // More than a check: on success the camera moves to the object and ContextPopup is told which
    // object the coming popup is for. Call it only when a popup is to follow.
    _focusToObject(obj);
    ContextPopup::SetContextBlockObject(obj, type);
    return type;
}

void TouchUX::Enter_ContextMode(GameObject* obj, ContextType type) {
    // The block is tested before anything changes, so a refused call leaves mode, panels and
    // selection as they were.
    if (type == ContextType::Block) {
        LandBlock* block = BlockOf(obj);
        if (!block) {
            Log::Info("empty landblock");
            return;
        }
        if (!block->Visible) {
            Log::Info("invisible landblock");
            return;
        }
        ObjectHighlightManager::ContextSetSelection(obj, ContextType::Block);
    }
    Log::Info(std::string("Enter_ContextMode ") + ContextTypeName(type));
    if (GameSceneLocal::Inst && GameSceneLocal::Inst->SceneHook && obj)
        GameSceneLocal::Inst->SceneHook->SetPosition(obj->transform()->position());
    _currentContextObject = obj;
    _currentContext = type;
    ContextPopup::ShowContextUIByType(type);
    // Set after the popup is shown. When one context replaces another, a closing of the old one
    // through OnCloseContext would return to Idle, and this line then puts the state back to
    // Context.
    _state = State::Context;
    _setMarkHighlights(false, false);
    _hideHud(true);
    EditorCore::SetContextMode(type);
}

void TouchUX::Exit_ContextMode() {
    Log::Info("Exit_ContextMode");
    // A temporary context belongs to placing, whose panels are hidden until Exit_PlacingMode, so
    // the normal panels must not return yet.
    if (!_isTempContextMode) {
        Log::Info("is not temp context mode");
        _restoreHud();
    }
    Enter_IdleMode();
}

void TouchUX::OnCloseContext() {
    // Only a context entered by Enter_ContextMode is left here; closing a popup during placing
    // keeps the placing mode.
    if (_inst && _inst->_state == State::Context) _inst->Exit_ContextMode();
}

void TouchUX::Enter_TrackMode() {
    if (TouchTrackDrawer::_inst) TouchTrackDrawer::_inst->StartDraw();
    // A drag draws track in this mode, so the pan is stopped until Exit_TrackMode.
    disableTouchCameraPanOnly();
    _setMarkHighlights(false, false);
    _hideHud(true);
    General(DZView::Touch_TrackMode_Panel, true);
    _state = State::Track;
}

void TouchUX::Exit_TrackMode() {
    Enter_IdleMode();
    if (TouchTrackDrawer::_inst) TouchTrackDrawer::_inst->ExitDraw();
    RecoverTouchCameraPan();
    _restoreHud();
    General(DZView::Touch_TrackMode_Panel, false);
    EditorUIManager::ForceExitContext();
}

void TouchUX::Enter_MarkMode(bool mark) {
    _setMarkHighlights(mark, !mark);
    // Switching from mark to unmark enters this mode again. A second call would store the follow
    // factor that is already 0, and leaving the mode would then not restore the pan.
    if (_state != State::Mark) disableTouchCameraPanOnly();
    // The mark bar stays visible, since its buttons are how the user switches between marking and
    // unmarking.
    _hideHud(false);
    General(DZView::Touch_MarkMode_Panel, true);
    _state = State::Mark;
    _isMark = mark;
}

void TouchUX::Exit_MarkMode() {
    Enter_IdleMode();
    CursorVisible(false);
    RecoverTouchCameraPan();
    _setMarkHighlights(false, false);
    for (std::string_view v : {DZView::Touch_MainTool_Panel, DZView::Right_Goal_Panel,
                               DZView::Left_Conner_Bar, DZView::Top_Play_Bar, DZView::Right_Conner_Bar})
        General(v, true, v != DZView::Touch_MainTool_Panel);
    DZView::Show_Touch_Mark_Bar(true);
    General(DZView::Touch_MarkMode_Panel, false);
}

void TouchUX::_setMarkHighlights(bool mark, bool unmark) {
    if (highlightMark) highlightMark->SetActive(mark);
    if (highlightUnMark) highlightUnMark->SetActive(unmark);
}

void TouchUX::_hideHud(bool withMarkBar) {
    for (std::string_view v : {DZView::Touch_MainTool_Panel, DZView::Right_Goal_Panel,
                               DZView::Left_Conner_Bar, DZView::Top_Play_Bar, DZView::Right_Conner_Bar})
        General(v, false);
    if (withMarkBar) DZView::Hide_Touch_Mark_Bar(true);
}

// The counterpart of _hideHud, but not an exact mirror: during a test play in the editor, the mark
// bar and the left corner bar stay hidden, while the goal list, play bar and right bar return.
void TouchUX::_restoreHud() {
    MainToolPanel::ShowView_Touch(false);
    MainToolPanel::ResetFold();
    General(DZView::Right_Goal_Panel, true);
    if (LevelManager::IsEditorMode() && EditorCore::TestMode) {
        Log::Info("测试模式下不显示工具栏和标记");
    } else {
        DZView::Show_Touch_Mark_Bar(true);
        General(DZView::Left_Conner_Bar, true);
    }
    General(DZView::Top_Play_Bar, true);
    General(DZView::Right_Conner_Bar, true);
}

void TouchUX::OnAutomatonPlay() {
    Log::Info("Touch OnAutomatonPlay : Hide_Touch_Mark_Bar");
    DZView::Hide_Touch_Mark_Bar(false);
}

void TouchUX::UpdateSolutionMarkButtonsVisible() {
    if (LevelManager::IsEditorMode() && !EditorCore::TestMode)
        DZView::Show_Touch_Mark_Bar(false);
    else
        DZView::Hide_Touch_Mark_Bar(false);
}

// ---- the touch context ----

void TouchUX::ShowTouchContext(bool instant) {
    engine::Views::Show(ContextPopup::kCategory, TouchContextView, instant);
}

void TouchUX::HideTouchContext(bool instant) {
    // The camera panel returns only if a temporary context had hidden it. The flag is cleared at
    // once, so a second hide does not open the panel again.
    if (_inst && _inst->_isTempContextMode && _touchCameraPanelOpened) {
        TouchCameraPanel::Show(false);
        _touchCameraPanelOpened = false;
    }
    if (_inst) _inst->_isTempContextMode = false;
    engine::Views::Hide(ContextPopup::kCategory, TouchContextView, instant);
}

bool TouchUX::IsTouchContextVisible() {
    return engine::Views::IsVisible(ContextPopup::kCategory, TouchContextView);
}

void TouchUX::ContextBlockRaise() {
    // The tool is passed along with the call, so the tool selected in placing mode is not
    // overwritten here.
    if (_inst)
        EditorCore::ExecuteOverwriteTool(ToolCatalog::Block, ToolType::BlockRaise,
                                         _inst->_currentContextObject, 0.f, true);
}

void TouchUX::ContextBlockLower() {
    if (_inst)
        EditorCore::ExecuteOverwriteTool(ToolCatalog::Block, ToolType::BlockLower,
                                         _inst->_currentContextObject, 0.f, true);
}

void TouchUX::ContextBlockRemove() {
    LandBlock* block = _inst ? BlockOf(_inst->_currentContextObject) : nullptr;
    if (!block) return;
    // The erase call needs this flag set, but it belongs to the ordinary erase tool, so its
    // earlier value is put back right after.
    const bool before = EditorCore::EraseToolFirstClickOnEmptyBlock;
    EditorCore::EraseToolFirstClickOnEmptyBlock = true;
    EditorCore::ToolErase(block, true);
    EditorCore::EraseToolFirstClickOnEmptyBlock = before;
}

void TouchUX::OnUIContextLayerButtonBlock() {
    if (!_inst) return;
    TouchUX& self = *_inst;
    // In placing mode the popup must stay a temporary one, so it goes through PlacingContext;
    // otherwise Enter_ContextMode opens it as a mode of its own.
    if (self._state == State::Placing) {
        const ContextType type = self._checkContext(self._currentPlacingBlockObject);
        if (type != ContextType::None) self.PlacingContext(type);
        return;
    }
    if (self._currentContext != ContextType::Block) return;
    const ContextType type = self._checkContext(self._currentContextObject);
    if (type != ContextType::None) self.Enter_ContextMode(self._currentContextObject, type);
}

// The block under what stands on it, from the placing block or from the open context.
void TouchUX::OnUIContextLayerButtonAttach() {
    if (!_inst) return;
    TouchUX& self = *_inst;
    if (self._state == State::Placing) {
        if (!BlockOf(self._currentPlacingBlockObject)) return;
        if (!designing()) {
            Log::Info(kNotEditorRefusal);
            return;
        }
        // Block is asked for outright, not through _checkContext, which would return the type of
        // what stands on the block first.
        self.PlacingContext(ContextType::Block);
        return;
    }
    const ContextType c = self._currentContext;
    LandBlock* block = BlockOf(self._currentContextObject);
    // Only for something that stands on a block with track: a Portal context on such a block leads
    // to its Block context, while Track and Block contexts have their own buttons.
    if (c == ContextType::None || c == ContextType::Track || c == ContextType::Block || !block ||
        !block->HasTrack())
        return;
    if (!designing()) {
        Log::Info(kNotEditorRefusal);
        return;
    }
    self.Enter_ContextMode(self._currentContextObject, ContextType::Block);
}

void TouchUX::OnUIContextLayerButtonTrack() {
    if (!_inst) return;
    TouchUX& self = *_inst;
    if (self._state == State::Placing) {
        OnUIContextLayerButtonAttach();
        return;
    }
    // The step down from a track's context to the block beneath it.
    if (self._currentContext != ContextType::Track || !BlockOf(self._currentContextObject)) return;
    if (!designing()) {
        Log::Info(kNotEditorRefusal);
        return;
    }
    self.Enter_ContextMode(self._currentContextObject, ContextType::Block);
}

// ---- the touch camera ----

void TouchUX::DisableTouchCamera() {
    TouchCamera* cam = SceneCamera();
    if (!cam) return;
    // These values are not saved: EnableTouchCamera writes fixed ones. Neither method touches
    // followFactor, so a pan stopped by a mode stays stopped across a disable and enable.
    cam->mouseWheelZoomFactor = 0.f;
    cam->rotationEnabled = false;
    cam->tiltEnabled = false;
    cam->SetEnabled(false);
}

void TouchUX::EnableTouchCamera() {
    TouchCamera* cam = SceneCamera();
    if (!cam) return;
    cam->mouseWheelZoomFactor = 1.f;
    cam->rotationEnabled = true;
    cam->tiltEnabled = true;
    cam->SetEnabled(true);
}

void TouchUX::DelayEnableTouchCamera() {
    if (_inst) _inst->StartRoutine(EnableAfter(1.f));
}

void TouchUX::disableTouchCameraPanOnly() {
    TouchCamera* cam = SceneCamera();
    if (!cam) return;
    // There is one slot for the old factor. A second call before RecoverTouchCameraPan would save
    // 0 and lose the real value, so each mode may stop the pan once only.
    _lastTouchCamFollowFactor = cam->followFactor;
    cam->followFactor = 0.f;
}

void TouchUX::RecoverTouchCameraPan() {
    if (TouchCamera* cam = SceneCamera()) cam->followFactor = _lastTouchCamFollowFactor;
}

void TouchUX::OnStartUx() {
    UpdateCameraBoundary();
}

void TouchUX::UpdateCameraBoundary() {
    Log::Info("UpdateCameraBoundary");
    // Corner 0 supplies the upper limits and corner 3 the lower ones.
    const std::array<glm::vec3, 5> bound = MapBound::GetLandBound();
    TouchCamera* cam = _inst ? _inst->touchCamera : nullptr;
    if (!cam) return;
    const float mx = Global::Inst ? Global::Inst->settings.touchSceneBoundaryMarginX : 30.f;
    const float mz = Global::Inst ? Global::Inst->settings.touchSceneBoundaryMarginZ : 45.f;
    // The boundary is flat, its second component being world z. With the fallback margins, a
    // corner at x = 20, z = 15 gives a maximum of (50, 60).
    cam->boundaryMax = {bound[0].x + mx, bound[0].z + mz};
    cam->boundaryMin = {bound[3].x - mx, bound[3].z - mz};
    // The new limits are written first, then the camera is told to take them over.
    cam->ResetBoundaries();
}

void TouchUX::ResetCamera() {
    TouchCamera* cam = _inst ? _inst->touchCamera : nullptr;
    if (cam) {
        cam->ResetZoomAndTilt();
        cam->ResetBoundaries();
    }
    // Run last, so the limits come from the land as it is now, after zoom and tilt are back at
    // their defaults.
    UpdateCameraBoundary();
}

void TouchUX::_focusToObject(GameObject* obj) {
    CameraControler* rig = CameraControler::Inst;
    if (!obj || !rig || !rig->cameraDistanceObject) return;
    // With the camera panel open, the focus goes through the rig's own method and the distance is
    // set back to 50 units.
    if (TouchCameraPanel::IsVisible()) {
        CameraControler::CameraFocusToObject(obj, 0.f, false);
        rig->cameraDistanceObject->SetLocalPosition({0.f, 0.f, -50.f});
        return;
    }
    engine::Camera* cam = GameSceneLocal::Inst ? GameSceneLocal::Inst->MainCamera : nullptr;
    if (!cam) return;
    const engine::Ray ray =
        cam->ScreenPointToRay({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f});
    // A ray almost level with the ground would divide by nearly zero and throw the camera far
    // away.
    if (std::abs(ray.direction.y) < 1e-5f) return;
    // The ground point in the middle of the screen: from height 50 with direction.y = -0.5, the
    // ray reaches y = 0 after 100 units.
    const glm::vec3 p = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    engine::Transform* d = rig->cameraDistanceObject;
    // Shifts by the gap between that point and the object: from (10, 0, 4) to (13, 0, 9) the move
    // is (3, 0, 5), with angle and zoom unchanged.
    d->SetPosition(d->position() + (obj->transform()->position() - p));
}

// ---- rays and picks ----

// One cast per frame for a mask and a length no longer than the cached one; without a camera, the
// cached hit of whatever frame.
engine::RaycastHit TouchUX::_cachedCast(RayCache c, glm::vec2 pos, float distance, int mask) {
    const float frame = static_cast<float>(engine::Time::frameCount);
    // A cached cast of 1000 units also answers a request for 100, so the hit may lie beyond the
    // length asked for; the other way round casts again. The position is not compared.
    if (c.time == frame && c.mask == mask && c.distance >= distance) return c.hit;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return c.hit;
    engine::RaycastHit hit;
    // A miss is stored as an empty hit, so it is cached like any other result and callers see a
    // null gameObject.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(pos), distance, mask, hit)) hit = {};
    c.hit = hit;
    c.mask = mask;
    c.distance = distance;
    c.time = frame;
    return hit;
}

engine::RaycastHit TouchUX::RayPick(glm::vec2 pos, float distance, int mask) {
    return _cachedCast({_rayPickInfo, _rayPickTime, _rayPickDistance, _rayPickLayerMask}, pos, distance,
                       mask);
}

engine::RaycastHit TouchUX::MousePick(float distance, int mask) {
    // The pointer has a cache of its own, so the floor and highlight rays of RayPick do not push
    // its result out.
    return _cachedCast({_rayInfo, _rayTime, _rayDistanceUsed, _rayLayerMaskUsed},
                       glm::vec2(ControlManager::GetPointerPos()), distance, mask);
}

GameObject* TouchUX::_pickHighlight(glm::vec2 pos) {
    const engine::RaycastHit hit = RayPick(pos, kPickDistance, HighlightLayerMask);
    if (!hit.gameObject) return nullptr;
    // The collider hit is part of a highlight, so its owner is looked up to get the block it
    // stands for.
    LandBlock* block = ObjectHighlightManager::OwnerOf(hit.gameObject).block;
    return block ? block->gameObject() : nullptr;
}

GameObject* TouchUX::_pickFloorBlockObject(glm::vec2 pos) {
    return BlockObjectOf(RayPick(pos, kPickDistance, BlockLayerMask).gameObject);
}

GameObject* TouchUX::_touchPick(glm::vec2 pos, bool update) {
    // Highlights come first: a touch on one selects its block, not whatever block lies behind it
    // on the same ray. The floor is then not updated either.
    if (GameObject* obj = _pickHighlight(pos)) return obj;
    if (update) updateFloor(pos);
    return _pickFloorBlockObject(pos);
}

GameObject* TouchUX::GetMousePickObject() {
    if (GameObject* obj = _pickHighlight(glm::vec2(ControlManager::GetPointerPos()))) return obj;
    // The same order as for touch, but with the longer reach and without touching the floor
    // values, which the mouse handlers refresh themselves.
    return BlockObjectOf(MousePick(kFloorDistance, BlockLayerMask).gameObject);
}

void TouchUX::updateFloor(glm::vec2 pos) {
    const engine::RaycastHit hit = RayPick(pos, kFloorDistance, CameraControler::FloorTestLayer);
    IsOnFloorGrid = hit.gameObject != nullptr;
    // On a miss the other floor values keep their last contents, so check IsOnFloorGrid before
    // using them.
    if (!IsOnFloorGrid) return;
    FloorHitPos = hit.point;
    HoveringBlock = BlockObjectOf(hit.gameObject);
    if (Land* land = Land::Inst; land && land->HexCalculator) {
        engine::Transform* t = land->transform();
        // The hit is taken into the land's local space, rounded to a hex cell and turned back into
        // world space, which gives the middle of the cell under the finger even where the land is
        // moved or rotated.
        FloorCoords = land->HexCalculator->HexFromLocalPosition(t->InverseTransformPoint(hit.point));
        FloorSnapPos = t->TransformPoint(land->HexCalculator->HexToLocalPosition(FloorCoords));
    }
}

void TouchUX::cleanFloor() {
    IsOnFloorGrid = false;
    FloorHitPos = FloorSnapPos = glm::vec3(0.f);
    FloorCoords = {0, 0};
    HoveringBlock = nullptr;
}

}  // namespace TamselPuzzle
