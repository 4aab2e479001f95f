// One pop-up message. Stand-in for the message view: it keeps its term and shows itself for its stay time
// (unscaled), then hands itself back to the MessageManager; the text widget and its animation come with the
// game UI.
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

    // Shows it again for stayTime seconds.
    void Show();
    void Start() override;

  private:
    engine::RoutineHandle stay_;
};

}  // namespace TamselPuzzle
