// Relays UI event names, at the end of the frame, as events to the state-machine graph on its own object,
// with the text argument an event carries (the map name of "free play"). Listens like UiEventCatcher.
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
    void _deliver(const engine::UiEvent& event);
    bool listening_ = false;
};

}  // namespace TamselPuzzle
