// One cell of the map: a column of wooden pieces 0..9 levels high, earth or water, shown or hidden, maybe a
// turn block, with its attachment slot (track, village, creature) and its building slot.
//
// Pieces come from pool "Main" and go back to it. Depth index k counts from the top piece (k = 0) down; the
// block's local z is Level * -0.4 (the map's local -z is up).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ILayerObject.h"
#include "world/objects/ModelPool.h"
#include "world/objects/StationType.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class AttachObject;
class Station;
class TrackObject;

class LandBlock : public engine::Component, public ILayerObject {
  public:
    static constexpr int MaxLevel = 9;
    static constexpr float LevelHeight = 0.4f;
    static constexpr float BlockAppearDistance = 6.f;
    static constexpr float BlockDisappearDistance = 3.f;
    static constexpr float WaveSpeed = 2.0f;
    static constexpr float WaveHeight = 0.05f;
    static inline const std::string PoolNameStaticBlock = "Block_stantic";
    static inline const std::string PoolNameLowerBlock = "block_lower";
    static inline const std::string PoolNameBaseBlock = "block_base";
    static inline const std::string PoolNameRotator = "rotator";
    // Material properties of the turn marker's colour and of the shine.
    static constexpr const char* PaintColor = "_PaintColor";
    static constexpr const char* EmissionColor = "_EmissionColor";
    static constexpr int ColumnSlots = 10;
    using Column = std::array<engine::GameObject*, ColumnSlots>;

    LandBlock();
    ~LandBlock() override;

    // Slots, made with the block and kept across pool reuse.
    std::unique_ptr<TamselPuzzle::AttachObject> AttachObject;
    HexMapTools::HexCoordinates Coords;
    int _modifyClickedFrame = 0;
    engine::GameObject* highlightObject = nullptr;  // what the editor's outlines draw for this block
    bool Visible = true;
    engine::GameObject* VisibleModelRoot = nullptr;
    glm::vec4 shineColor{0.2f, 0.2f, 0.2f, 1.f};
    engine::Ease shineAnimationCurve = engine::Ease::InOutSine;
    float floatOffset = 0.f;
    int Direction = 0;
    static constexpr std::array<std::uint8_t, 4> _lockedColor{10, 10, 12, 255};
    static constexpr std::array<std::uint8_t, 4> _selectedColor{0, 166, 20, 255};
    int Level = 0;
    engine::GameObject* modelRootNormal = nullptr;
    engine::GameObject* modelRootMovable = nullptr;
    Column _normalBlockList{};
    Column _rotateBlockList{};
    int LogicGroup = 1;
    bool RotatableLoadedFromMap = false;
    bool _rotatable = false;
    engine::GameObject* _rotateTransform = nullptr;
    bool _rotatableInSolution = false;
    engine::GameObject* rotationObject = nullptr;
    std::unique_ptr<TamselPuzzle::Station> Station;
    int _materialIndex = 0;
    engine::GameObject* _blockBase = nullptr;
    int BlockTypeId = 0;  // 0 earth, 1 water
    engine::GameObject* baseModelRoot = nullptr;
    // Set once the one-time set-up ran (a block taken again from the pool skips it).
    bool _initialised = false;

    // The 8-bit colours above as marker colours.
    static glm::vec4 LockedColor();
    static glm::vec4 SelectedColor();

    // One-time set-up of a new block object, run by Land::AddNewBlock after it set level, kind and cell.
    void InitOnce();

    // Levels and pieces
    void SetLevelAndHeight(int toLevel);
    bool Raise();
    bool Lower();
    void AnimateLevelChange();
    void CheckLevel(int toLevel);
    void UpdateModel(int fromLevel, int toLevel);
    void RemoveModel(int level);
    void OnNeighbourBlockRemoveByTool();
    bool Optimize();
    static int GetLevelDiff(const LandBlock& main, const LandBlock& other);
    int GetTrackPortLevel(int port) const;

    // Earth and water
    bool IsEarth() const { return BlockTypeId == 0; }
    bool IsWater() const { return BlockTypeId == 1; }
    void EditToWater() { _makeWater(); }
    void LoadToWater() { _makeWater(); }
    void EditToEarth() { _makeEarth(); }
    void LoadToEarth() { _makeEarth(); }

    void SetVisible(bool state);

    // Content
    bool HasTrack() const;
    TrackObject* GetTrack() const;
    bool HasSoloObject() const;
    void RotateRouteStartToPort(int port);
    void BuildStation(StationType id, int buildDirection);
    bool BuildGate(int buildDirection);
    bool BuildClockTower(int buildDirection);
    bool BuildWarehouse(int buildDirection);
    bool BuildPortal(int buildDirection);

    // Turn blocks. Groups are 1..5 (throws std::out_of_range otherwise).
    bool IsRotatable() const { return _rotatable; }
    bool IsRotatableInSolution() const { return _rotatableInSolution; }
    void SetRotatable(int groupIndex);
    void SetNotRotatable();
    bool CanModifyRotatable() const;
    void SetRotatableInSolution(bool state);
    void UpdateRotatableSolutionIcon();
    void OffsetDirectionNotRotate(int offset);
    void ResetRotation();
    void AnimateRotateToCurrent();

    // ILayerObject
    void SetLock(bool state) override;
    void SetSelect(bool state) override;
    void OnLayerObjectRemove() override;

    // Whole-map animations
    void Appear(float duration, float delay);
    void Disappear(float duration, float delay);
    bool IsTweenPlaying() const;

    // Looks
    void ChangeTextureWithEnv(int textIndex, const std::string& texture);
    static void BlockShortShine(engine::GameObject* blockObject);

    // Map reset: back to the pool.
    void Remove();

    // The active column: the turn column on a turn block, else the plain one.
    Column& ActiveColumn() { return _rotatable ? _rotateBlockList : _normalBlockList; }
    const Column& ActiveColumn() const { return _rotatable ? _rotateBlockList : _normalBlockList; }
    static float PieceZ(int depthIndex) { return (depthIndex + 1) * LevelHeight; }
    // The renderer of the active column's piece at the depth index, or of the base; null when not there.
    engine::MeshRenderer* PieceRenderer(int depthIndex) const {
        const auto& renderers = _rotatable ? _rotateRenderers : _normalRenderers;
        const auto k = static_cast<std::size_t>(depthIndex);
        return ActiveColumn()[k] ? renderers[k] : nullptr;
    }
    engine::MeshRenderer* BaseRenderer() const { return _blockBase ? _baseRenderer : nullptr; }
    // Moving, rising or sinking: its sides do not stay against its neighbours'.
    bool IsMovingForFaces() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    friend class LandFaces;
    // Tells the map's face pass that this block's faces, or its neighbours', may have changed.
    void _facesChanged();
    void _makeEarth();
    void _makeWater();
    void _updateRotatable();
    void _applyGroupColor();
    void _setMarkerColor(const glm::vec4& color);
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    // The materials this block's kind picks from; null without any.
    const Materials* _blockMaterials() const;
    void _setMat(engine::GameObject* piece, engine::MeshRenderer* renderer, const Materials* materials);
    void _freshMaterials();
    // Spawns a piece under root and keeps its renderer in rendererSlot, so material changes skip the search.
    engine::GameObject* _spawnPiece(ModelPool::Handle& model, engine::GameObject* root, float z,
                                    engine::MeshRenderer*& rendererSlot);
    void _despawnPiece(engine::GameObject*& piece);
    void _killTweens();
    void _replaceTopPiece(ModelPool::Handle& model, float z);
    void _recheckNeighbours();
    glm::vec3 _restWorldPosition() const;

    engine::Tween _moveTween;
    engine::Tween _levelTween;
    // The renderers of the pieces in the columns and of the base, beside the piece slots above.
    std::array<engine::MeshRenderer*, ColumnSlots> _normalRenderers{};
    std::array<engine::MeshRenderer*, ColumnSlots> _rotateRenderers{};
    engine::MeshRenderer* _baseRenderer = nullptr;
    // The face pass's marks: the passes that took this block, and whether it saw it moving.
    int _facesStamp = 0;
    int _facesNextStamp = 0;
    bool _facesSeenMoving = false;
};

}  // namespace TamselPuzzle
