// The touch editor control of the game scene: its five modes held in code. Each frame it reads the
// fingers (and the pointer, through which the first finger also arrives), casts rays from the screen
// point onto the blocks and the floor, tells taps from plain releases on unscaled time, and turns
// presses, drags, releases and taps into editor actions: the context pop-up in Idle, placing a tool,
// one-finger track drawing, solution marks. It also switches the touch camera around its modes, sets
// the camera's boundary from the visible blocks, and hides and shows the heads-up views by mode.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "editor/ContextType.h"
#include "engine/core/Component.h"
#include "engine/scene3d/RaycastHit.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ToolCatalog.h"
#include "world/objects/ToolType.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class HoverModel;
class TouchCamera;

class TouchUX : public engine::Component {
  public:
    enum class State : int { Idle = 0, Placing = 1, Context = 2, Track = 3, Mark = 4 };
    enum class PlacingState { Idle = 0, Placed = 1 };

    static constexpr int BlockLayerMask = 1024;
    static constexpr int HighlightLayerMask = 4096;
    static constexpr const char* TouchContextView = "Touch Context";

    State _state = State::Idle;
    TouchCamera* touchCamera = nullptr;
    ContextType _currentContext = ContextType::None;
    engine::GameObject* _currentContextObject = nullptr;
    bool _isTempContextMode = false;
    engine::GameObject* highlightMark = nullptr;
    engine::GameObject* highlightUnMark = nullptr;
    bool _isMark = true;
    glm::vec3 _mouseStartPos{0.f};
    bool _touchOverUI = false;
    float _pressingTime = 0.f;
    float shortReleaseDistance = 0.2f;  // screen pixels
    PlacingState _placingState = PlacingState::Idle;
    // Carries the tool's model onto the block where the tool will be placed.
    HoverModel* hoverModel = nullptr;
    engine::GameObject* _currentPlacingBlockObject = nullptr;

    static inline TouchUX* _inst = nullptr;
    static inline bool _touchCameraPanelOpened = false;
    static inline float _lastTouchCamFollowFactor = 1.f;
    static inline float _touchTime = 0.f;
    static inline bool _touching = false;
    static inline glm::vec2 _touchStartPos{0.f};
    // The floor under the finger, read by the track drawer while drawing.
    static inline bool IsOnFloorGrid = false;
    static inline glm::vec3 FloorHitPos{0.f};
    static inline HexMapTools::HexCoordinates FloorCoords{0, 0};
    static inline glm::vec3 FloorSnapPos{0.f};
    static inline engine::GameObject* HoveringBlock = nullptr;

    // The touch objects of the game scene: the control, its floor, the touch camera and its input, the
    // track drawer and the touch panels, under `canvas`.
    static TouchUX* BuildSceneObjects(engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void OnStartUx();
    static void UpdateCameraBoundary();
    static void ResetCamera();
    static void DisableTouchCamera();
    static void EnableTouchCamera();
    static void DelayEnableTouchCamera();
    static bool IsModeIdle() { return _inst && _inst->_state == State::Idle; }
    static State CurrentState() { return _inst ? _inst->_state : State::Idle; }
    static bool CheckToolEvent(const std::string& eventName);
    static void OnAutomatonPlay();
    static void UpdateSolutionMarkButtonsVisible();
    static void OnCloseContext();
    static void ShowTouchContext(bool instant);
    static void HideTouchContext(bool instant);
    static bool IsTouchContextVisible();
    static void ContextBlockRaise();
    static void ContextBlockLower();
    static void ContextBlockRemove();
    static void OnUIContextLayerButtonBlock();
    static void OnUIContextLayerButtonAttach();
    static void OnUIContextLayerButtonTrack();
    static bool ContextIsBlock() { return _inst && _inst->_currentContext == ContextType::Block; }
    static void Exit_PlacingMode();
    void OnUIExitTrackModeButton() { Exit_TrackMode(); }
    void OnUIExitMarkModeButton() { Exit_MarkMode(); }

    // The tap test: strictly shorter than the threshold and strictly nearer than shortReleaseDistance.
    bool IsTap(float pressingTime, float distance) const;
    // A screen position on the 1080-high reference canvas.
    static glm::vec2 _getScreenPosition(glm::vec2 pos);

    void Enter_IdleMode();
    void Enter_PlacingMode(ToolCatalog catalog, ToolType tool);
    void Enter_ContextMode(engine::GameObject* contextObject, ContextType contextType);
    void Exit_ContextMode();
    void Enter_TrackMode();
    void Exit_TrackMode();
    void Enter_MarkMode(bool markOrUnMark);
    void Exit_MarkMode();
    void OnConfirmPlacing();
    void PlacingContext(ContextType type);

    void _onPointerDownObject(engine::GameObject* obj, glm::vec2 screenPos);
    void _onPointerMoved(engine::GameObject* obj, glm::vec2 screenPos);
    void _onPointerReleased(engine::GameObject* obj);
    void _onPointerFastReleasedObject(engine::GameObject* obj);

  private:
    bool UpdateTouchInput();
    void UpdateMouseInput();
    void _onTouch(glm::vec2 pos);
    void _onTouchMoved(glm::vec2 pos);
    void _onTouchFastRelease(glm::vec2 pos);
    void _onTouchRelease(glm::vec2 pos);
    void _onMouseDown();
    void _onMouseFastRelease();
    void _onMouseUp();
    void _onMouseHoldLeft();
    void _onToolBtn(ToolCatalog catalog, ToolType tool);
    void _placeStart(engine::GameObject* obj);
    void _placeMove(engine::GameObject* obj);
    ContextType _checkContext(engine::GameObject* obj);
    void _focusToObject(engine::GameObject* obj);
    void _setMarkHighlights(bool mark, bool unmark);
    void _hideHud(bool withMarkBar);
    void _restoreHud();
    void _setTempContextMode();
    static void disableTouchCameraPanOnly();
    static void RecoverTouchCameraPan();

    engine::GameObject* _touchPick(glm::vec2 pos, bool updateFloor);
    engine::GameObject* GetMousePickObject();
    engine::GameObject* _pickHighlight(glm::vec2 pos);
    engine::GameObject* _pickFloorBlockObject(glm::vec2 pos);
    static void updateFloor(glm::vec2 pos);
    static void cleanFloor();

    struct RayCache {
        engine::RaycastHit& hit;
        float& time;
        float& distance;
        int& mask;
    };
    static engine::RaycastHit _cachedCast(RayCache cache, glm::vec2 pos, float distance, int layerMask);
    static engine::RaycastHit RayPick(glm::vec2 pos, float distance, int layerMask);
    static engine::RaycastHit MousePick(float distance, int layerMask);
    static inline engine::RaycastHit _rayPickInfo{};
    static inline float _rayPickTime = -1.f;
    static inline float _rayPickDistance = 0.f;
    static inline int _rayPickLayerMask = 0;
    static inline engine::RaycastHit _rayInfo{};
    static inline float _rayTime = -1.f;
    static inline float _rayDistanceUsed = 0.f;
    static inline int _rayLayerMaskUsed = 0;
};

}  // namespace TamselPuzzle
