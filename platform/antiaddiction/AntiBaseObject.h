// The base of the kit's components: creation and first-frame hooks in two steps each.
#pragma once

#include "engine/core/Component.h"

namespace OrvelGame::AntiAddiction {

class AntiBaseObject : public engine::Component {
  public:
    bool isStarted = false;

    void Awake() override {
        OnReadyAwake();
        OnAwake();
    }
    void Start() override {
        OnReadyStart();
        isStarted = true;
        OnStart();
    }
    bool IsDestroyed() const { return IsDestroying(); }

  protected:
    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}
};

}  // namespace OrvelGame::AntiAddiction
