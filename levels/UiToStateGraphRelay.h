// Relays UI event names, at the end of the frame, as events to the state-machine graph on its own object,
// with the text argument an event carries (the map name of "free play"). Listens like UiEventCatcher.
#pragma once

#include "levels/UiEventCatcher.h"

namespace engine {
class FsmRunner;
}

namespace TamselPuzzle {

class UiToStateGraphRelay : public UiEventCatcher {
  public:
    engine::FsmRunner* _fsmOwner = nullptr;

    void Awake() override;

  protected:
    void _deliver(const engine::UiEvent& event) override;
};

}  // namespace TamselPuzzle
