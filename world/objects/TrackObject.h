// One piece of track on a block: its shape, rotation, exit ports, curve and editor looks.
//
// Ports after rotation are always (base - Direction + 6) % 6; every change of Direction or shape
// recomputes both. Travelling forward means from StartPort to EndPort.
#pragma once

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Spline.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ILayerObject.h"
#include "world/objects/IMapNode.h"
#include "world/objects/ISolutionObject.h"
#include "world/objects/TrackLevelChange.h"
#include "world/objects/TrackSide.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

class LandBlock;
class SolutionIcon;

class TrackModel;

class TrackObject : public engine::Component, public IMapNode, public ILayerObject, public ISolutionObject {
  public:
    struct ShapeRow {
        TrackType type;
        const char* poolId;
        int startPort;
        int endPort;
        int startLevel;
        int endLevel;
    };
    static constexpr int TypeCount = 5;
    // Shape table; throws ArgumentOutOfRangeError for a type outside it.
    static const ShapeRow& Shape(TrackType type);

    HexMapTools::HexCoordinates Coords;
    LandBlock* OnBlock = nullptr;
    engine::GameObject* ModelObject = nullptr;
    TrackType Type = TrackType::Straight;
    engine::GameObject* floaterRootObject = nullptr;
    int Direction = 0;
    int _initStartPort = 1;
    int _initEndPort = 4;
    int StartPort = 1;
    int EndPort = 4;
    engine::Spline* _path = nullptr;
    // The path's up in world space, kept while its world matrix stays the same (cars read it every poll).
    mutable glm::vec3 _pathUp{0.f};
    mutable std::uint64_t _pathUpVersion = ~std::uint64_t{0};
    // World poses along the path at even shares of its length, forward then backward, rebuilt when the
    // path or its world matrix changes: cars read poses every poll. Empty when the path has no direction
    // somewhere; then poses come from the curve itself.
    struct PathSample {
        glm::vec3 pos;
        glm::quat rot;
    };
    static constexpr int PathSampleSpans = 64;
    mutable std::vector<PathSample> _poseTable;
    mutable std::uint64_t _poseVersion = 0;
    mutable std::uint64_t _posePoints = 0;
    mutable const engine::Spline* _posePath = nullptr;
    bool _loadedFromMap = false;
    bool _isInSolution = false;
    SolutionIcon* solutionIcon = nullptr;
    SolutionIcon* rotatableSolutionIcon = nullptr;

    static const std::string& GetPoolId(TrackType type);
    static TrackType GetType(std::string_view poolId);
    static TrackObject* Create(TrackType id, LandBlock* parentBlock);

    void SetDirection(int newDirection);
    int Rotate(int offset);
    void OffsetDirectionNotRotate(int offset);
    int RotateStartTo(int port);

    bool IsStraight() const { return Type == TrackType::Straight; }
    bool IsConnectedToPort(int port) const { return port == StartPort || port == EndPort; }
    HexMapTools::HexCoordinates GetNeighbourCoordsFromPort(int port) const;
    int GetOtherExitPort(int port) const { return port == StartPort ? EndPort : StartPort; }
    int GetLocalLevel(TrackSide side) const;
    int GetPortLevel(int port) const;
    int ChangeLevelAndGetRotateOffset(TrackSide side, TrackLevelChange dir);

    glm::vec3 GetPathPos(float progress, bool forward) const;
    glm::quat GetPathRot(float progress, bool forward) const;
    // Both at once, for cars that are placed on every poll.
    void GetPathPose(float progress, bool forward, glm::vec3& pos, glm::quat& rot) const;
    // The pose straight from the curve, without the sampled table.
    void GetCurvePose(float progress, bool forward, glm::vec3& pos, glm::quat& rot) const;

    void UpdateToBlock();
    void Remove();
    bool CanModify() const;
    int FloaterCount() const;

    // IMapNode
    bool IsLoadedFromMap() const override { return _loadedFromMap; }
    bool SetLoadedFromMap(bool state) override { return _loadedFromMap = state; }
    void OnRemoveFromMap() override { _loadedFromMap = false; }
    // ILayerObject
    void SetLock(bool state) override;
    void SetSelect(bool state) override;
    void OnLayerObjectRemove() override;
    // ISolutionObject
    bool IsInSolution() const override { return _isInSolution; }
    void SetInSolution(bool state) override { _isInSolution = state; }
    void ToolMarkSolution() override;
    void ToolUnMarkSolution() override;
    void UpdateSolutionIcon() override;
    void CleanSolutionWhenRemove() override;

    void Start() override;

    // Selected in the editor (the model's highlight object is in the selection highlight).
    bool IsSelected() const { return _selected; }

  private:
    void SetModel(TrackType type);
    void _updatePorts();
    void UpdateRotation();
    void _removeFloaters();
    const TrackModel* _trackModel() const;

    bool _selected = false;
};

}  // namespace TamselPuzzle
