// Shows its dark cover exactly while a kit window is the current window.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"
#include "platform/antiaddiction/AntiEvent.h"

namespace OrvelGame::AntiAddiction {

class ShowIfAddictionBusy : public AntiBaseObject {
  public:
    engine::Ref<engine::GameObject> dark;

    void Apply();
    void OnDestroy() override;

  protected:
    void OnStart() override;

  private:
    AntiEvent::Token token_ = 0;
};

}  // namespace OrvelGame::AntiAddiction
