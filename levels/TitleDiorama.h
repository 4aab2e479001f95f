// The title scene's backdrop: a small tabletop of hex blocks with a line of track and a train, built from
// the game's own models, seen through the title's camera, with the train rolling slowly along its line.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace TamselPuzzle {

class TitleDiorama : public engine::Component {
  public:
    // The camera, the light and the tabletop in the active scene.
    static TitleDiorama* Build();

    void Update() override;

    engine::Ref<engine::Camera> camera;
    // The train's cars, head first; they run along the track's row and wrap round.
    std::vector<engine::Ref<engine::GameObject>> cars;

  private:
    float _along = 0.f;
};

}  // namespace TamselPuzzle
