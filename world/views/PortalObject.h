// The portal's view besides its Factory: the warning mark of a crowded colour group, and the portal's
// graph ("graphs/portal.json"), told when a train goes in ("Close Front") and when one comes out ("Come In").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmRunner.h"

namespace TamselPuzzle {

class PortalObject : public engine::Component {
  public:
    static constexpr const char* EventCloseFront = "Close Front";
    static constexpr const char* EventComeIn = "Come In";

    engine::GameObject* exclamationMark = nullptr;
    engine::FsmRunner* _fsmOwner = nullptr;

    void SetExclamationMarkVisible(bool state);
    // The mark is shown: trains may not pass.
    bool IsInvalid() const;
    void OnTrainIn();
    void OnTrainOut();
    // Graph steps: the front shutter closes behind an entering train; a train comes out.
    void FSM_CloseFront();
    void FSM_ComeIn();

    // Registers the graph commands "PortalObject.FSM_CloseFront" and "PortalObject.FSM_ComeIn".
    static void RegisterCommands();

    void Start() override;

  private:
    void _ensureStarted();
    bool _started = false;
};

}  // namespace TamselPuzzle
