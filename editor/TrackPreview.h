// One piece of a line being drawn: the shape it will be laid as and the pooled model that shows it.
// The preview owns its model and gives it back to pool "Draw" when removed or destroyed.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "world/objects/TrackType.h"

namespace engine {
class Transform;
}

namespace TamselPuzzle {

class LandBlock;

class TrackPreview {
  public:
    static inline const std::string ColorProp = "_Color";
    static constexpr glm::vec4 SemiColor{1.f, 1.f, 1.f, 0.5f};
    static inline const std::string PoolName = "Draw";
    static inline const std::string OverlayLayer = "3D Overlay";

    LandBlock* OnBlock = nullptr;
    TrackType BaseType = TrackType::Straight;
    int Direction = 0;
    int LevelDiffStart = 0;
    int LevelDiffEnd = 0;
    TrackType _poolType = TrackType::Straight;
    engine::Ref<engine::GameObject> _trackModel;

    // Throws ArgumentOutOfRangeError("type") for a type other than Straight or Conner.
    TrackPreview(LandBlock* landBlock, TrackType type, int direction, engine::Transform* parent,
                 int levelDiffStart = 0, int levelDiffEnd = 0);
    ~TrackPreview();
    TrackPreview(const TrackPreview&) = delete;
    TrackPreview& operator=(const TrackPreview&) = delete;

    int GetExitPort() const;
    void ShowModel();
    void HideModel();
    void SetColor(const glm::vec4& color);
    void Remove();

    // The shown shape for a base type and the two height steps.
    static TrackType PoolTypeFor(TrackType baseType, int levelDiffStart, int levelDiffEnd);
    // Model id and rotation index of a shown shape; throws ArgumentOutOfRangeError("poolType") outside
    // the five track types.
    static std::string ModelId(TrackType poolType);
    static int RotationIndex(TrackType poolType, int direction, int levelDiffStart, int levelDiffEnd);

  private:
    void _createModel(engine::Transform* parent);
};

}  // namespace TamselPuzzle
