// One pop-up message: a short text on a dark strip at the point the MessageManager placed it, shown for its
// stay time (unscaled), then handed back to the MessageManager.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class UIMessage : public engine::Component {
  public:
    // The localisation term its text object shows.
    std::string textTerm;
    float stayTime = 1.f;
    // Set once it has been shown.
    bool Used = false;
    // The height of its rectangle on the 1920x1080 canvas.
    float height = 48.f;
    bool visible = false;

    // The message's object with its strip and text, under `parent`.
    static engine::GameObject* CreateView(const std::string& name, engine::Transform* parent);

    // Shows it again for stayTime seconds.
    void Show();
    void Start() override;
    // Follows the place the manager gave it and shows the term's translation.
    void LateUpdate() override;

  private:
    engine::RoutineHandle stay_;
};

}  // namespace TamselPuzzle
