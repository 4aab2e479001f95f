// Relays UI event names, at the end of the frame, as events to the state-machine graph on its own object.
// Listens like UiEventCatcher (see there).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "levels/UiEventCatcher.h"

namespace engine {
class FsmRunner;
}

namespace TamselPuzzle {

class UiToStateGraphRelay : public engine::Component {
  public:
    engine::FsmRunner* _fsmOwner = nullptr;
    bool debugMode = false;
    bool dispatchButtonClicks = true;
    bool dispatchGameEvents = true;

    void OnUIButtonMessage(const UIButtonMessage& message);
    void OnGameEventMessage(const UIGameEventMessage& message);
    void DispatchEvent(const std::string& eventValue);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsListening() const { return listening_; }

  private:
    void _deliver(const std::string& eventValue);
    bool listening_ = false;
};

}  // namespace TamselPuzzle
