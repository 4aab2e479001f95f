// The line drawing shared by the mouse and touch front ends: each move of the pointer to another cell
// extends, reshapes, shortens or reroutes one line of previews, and a release lays it as real track in one
// undo step, within the level's track limit. The line and its settings are static: they follow the front
// end created last and outlive a scene.
#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "editor/TrackDrawerGroup.h"
#include "editor/TrackDrawerInputType.h"
#include "engine/core/Component.h"
#include "world/hex/HexCoordinates.h"
#include "world/hex/HexPathFinder.h"
#include "world/objects/TrackType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class LandBlock;
class TrackDrawerHoverModel;

class TrackDrawerBase : public engine::Component {
  public:
    using Cell = HexMapTools::HexCoordinates;

    // The pointer state of the active interaction.
    struct PointerState {
        bool isOnGrid = false;
        Cell floorCoords{0, 0};
        glm::vec3 floorSnapPos{0.f};
        engine::GameObject* hoverBlock = nullptr;
    };

    TrackDrawerHoverModel* hoverModel = nullptr;
    TrackDrawerInputType _inputType = TrackDrawerInputType::Mouse;

    static inline TrackDrawerBase* _baseInst = nullptr;
    static inline engine::Transform* _previewRootTm = nullptr;
    static inline std::unique_ptr<TrackDrawerGroup> DrawerGroup;
    static inline std::unique_ptr<HexMapTools::HexPathFinder> _pathFinder;
    static inline int _trackLimitNum = 0;
    static inline bool _hasTrackLimit = false;
    static inline int FirstTrackTurnIndex = 0;
    static inline int StartTrackStartPort = 0;
    static inline int _startTrackEndPort = 0;
    static inline bool _lastMoveHasCreatedTrack = false;
    static constexpr glm::vec4 TrackColorRed{214.f / 255.f, 43.f / 255.f, 65.f / 255.f, 1.f};
    static inline bool _autoConnectOrTweaked = false;
    static inline int _autoConnectOrTweakedDirection = 0;
    static inline TrackType _autoConnectOrTweakedType = TrackType::Straight;

    void OnDestroy() override;

    void Init();
    void BaseStartDraw();
    void BaseExitDraw();
    void BaseStartNewLine(engine::GameObject* clickedBlockObject, TrackDrawerInputType type, bool isOnGrid,
                          const Cell& floorCoords);
    void BaseMoveToNewBlock(engine::GameObject* blockObject);
    void BaseConfirmCurrentLine();
    void BaseCancelCurrentLine();

    static void Reset();
    void SetHoverModelVisible(bool state);
    static void ResetDirectionTweak();
    static void UpdateTrackLimit();
    static bool CheckRunOutOfTracks();
    static int GetStartPortByTurnIndex(int start, int index);
    static TrackPreview* ChangeTrack(LandBlock* block, TrackType type, int direction);
    static void DirectionTweak(TrackType type, int direction);
    // Refreshes the arrow cursor around the line's head.
    static void UpdateCursor(engine::GameObject* blockObject, bool isOnGrid, const Cell& floorCoords);
    // The wheel while drawing (mouse).
    void DrawOnMouseWheel(float axis);
    void CheckAutoConnect();

    static std::optional<PointerState> _pointerState();
    static float _hexCost(const Cell& a, const Cell& b);
    static bool _addsBlocks();
    static LandBlock* _addBlock(const Cell& cell);

  protected:
    bool _createTrackOnBlock(engine::GameObject* blockObject, const PointerState& pointer);
    bool _createTrackAndAdjustLast(TrackPreview* last, LandBlock* block, bool create);
    void _createTrackOnNotValidBlock(LandBlock* block, const PointerState& pointer);
    // added: how many previews the walk put down (it may stop at a cell without a block).
    int _buildLine(const Cell& from, int fromDirection, const Cell& to, int* added = nullptr);
    void _fixLastTrackHeight(LandBlock* block, bool isOnGrid, const glm::vec3& floorSnapPos);
    void _finishDraw();
    // Adds a preview and colours it red when it will not be laid.
    static TrackPreview* _createTrack(LandBlock* block, TrackType type, int direction, bool snapCursor);
    // Steps back onto the before-last cell: the last two previews go, a straight aimed at the block comes.
    void _stepBack(LandBlock* block, const PointerState& pointer);
    void _backToStart();
    static void _colorIfNotLaid(TrackPreview* preview, bool runOut);
};

}  // namespace TamselPuzzle
