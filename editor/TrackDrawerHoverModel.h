// The single piece that follows the pointer before a line starts, showing where and how it would start.
// Direction is a rotation index: the piece turns Direction * 60 degrees, and a straight with rotation H
// starts at port (7 - H) % 6.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "world/objects/TrackType.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TrackDrawerHoverModel : public engine::Component {
  public:
    static inline int Direction = 0;
    static inline TrackDrawerHoverModel* _inst = nullptr;
    static inline const std::string PoolIDNormalTrack = "LineTrack";
    static inline const std::string PoolIDConnerTrack = "LineConner";
    static inline const std::string PoolName = "UI";

    engine::GameObject* _model = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void SetDirection(int dir);
    static void OffsetDirection(int offset);
    static void SetPosition(const glm::vec3& pos);
    static void SetColorValid();
    static void SetColorNotValid();

  private:
    void _setModel(TrackType type);
    void _applyDirection();
};

}  // namespace TamselPuzzle
