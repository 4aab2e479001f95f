// Box selection and group moves: drag a screen rectangle (or press one object) to take map objects, then
// move them together by a whole hex offset, delete them or turn their villages and creatures.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/TrackType.h"

namespace engine {
// Forward declarations are enough here because the class only holds or passes pointers to these
// types; a source file that dereferences one needs the full header.
class Camera;
class GameObject;
}  // namespace engine

namespace TamselPuzzle {

class LandBlock;
class TrainPart;

class SelectionBox : public engine::Component {
  public:
    // Both are floats, so a ratio keeps its fraction: 1920 / 1080 gives about 1.78, where integers
    // would give 1.
    static constexpr float ViewHeight = 1080.f;
    static constexpr float ViewWeight = 1920.f;

    // The static state is shared by the whole program and outlives any one component, so
    // destroying the component does not reset it by itself. Inst is null until something assigns
    // it.
    static inline SelectionBox* Inst = nullptr;
    static inline bool Selecting = false;
    static inline glm::vec2 _drawStartMousePos{0.f};
    static inline glm::vec3 _moveStartFloorPoint{0.f};
    static inline HexMapTools::HexCoordinates _moveStartGrid{0, 0};
    // A zero offset means no displacement, so it is also the neutral starting value.
    static inline HexMapTools::HexCoordinates _gridMoveOffset{0, 0};
    static inline std::vector<TrackType> _rotateBlockTrackID;
    static inline std::vector<int> _rotateBlockTrackDir;
    // Raw pointers: clearing this vector does not destroy the objects.
    static inline std::vector<engine::GameObject*> _rotateBlockHelper;

    // These static calls have no this, so they can reach the selection lists below only through an
    // instance such as Inst.
    static bool CanBoxSelect();
    static void OnClickStart();
    static void UpdateRect();
    static void OnRelease();
    static bool CheckQuickMovableAndSelect(engine::GameObject* highlightObject);
    static bool CanMove();
    static void OnStartMove();
    static void OnMoving();
    static void MoveFinished();
    static void ExitSelection();
    static void RemoveSelected();
    static void RotateCw();
    static void RotateCcw();
    static void OnLockSolo();
    static void OnLockTrack();
    static void OnLockOnTrack();
    static int SelectedCount();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The lists do not own their entries. An object destroyed elsewhere leaves a dangling pointer
    // until its entry is removed.
    std::vector<LandBlock*> _selectedTrack;
    std::vector<LandBlock*> _selectedSoloBlock;
    std::vector<LandBlock*> _selectedOnTrackTrigger;
    std::vector<TrainPart*> _selectedOnTrackTrainPart;
    std::vector<LandBlock*> _selectedOnTrackRotateBlock;
    std::vector<LandBlock*> _selectedOnTrackStation;
    // std::vector<bool> packs its values, so an element cannot be bound to a bool&.
    std::vector<bool> _selectedRotateBlockIsInSolution;
    std::vector<int> _toRotateBlockGroup;

    glm::vec2 _selectStartPos2D{0.f}, _selectEndPos2D{0.f};
    float _minX = 0.f, _minY = 0.f, _maxX = 0.f, _maxY = 0.f;
    engine::Camera* _camera = nullptr;
    // The drawn rectangle in reference units.
    bool BoxVisible = false;
    glm::vec2 BoxPosition{0.f}, BoxSize{0.f};

  private:
    enum class MovedKind { Track, Trigger, Station, TurnBlock, TrainHead, TrainCar, Solo };
    // Const, so testing a target cannot reassign the lists or box fields.
    bool _blocked(const HexMapTools::HexCoordinates& target, MovedKind kind) const;
    bool _moveAllowed() const;
    void _restoreTurnBlocks();
    void _putBackPreview();
    static glm::vec2 _toReference(const glm::vec2& screen);
    void _scan(bool live);
    void _clearLists();
    void _clearRotateBlocks();
    void _deselectAll(bool cleanList);
    void _rotateSolos(int step);
    void _commit();
    bool _inBox(const glm::vec3& world) const;
    void _returnHelpers();
};

}  // namespace TamselPuzzle
