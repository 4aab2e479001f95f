// The kit's own privacy button: hidden outside its platforms and languages; a click asks for consent.
#pragma once

#include "platform/antiaddiction/AntiBaseObject.h"

namespace OrvelGame::AntiAddiction {

class AntiPrivacyButton : public AntiBaseObject {
  protected:
    void OnAwake() override;
    void OnStart() override;
};

}  // namespace OrvelGame::AntiAddiction
