// Anchors for the landscape or the portrait layout of the kit's canvas, applied on the first frame.
#pragma once

#include <glm/vec2.hpp>

#include "platform/antiaddiction/AntiBaseObject.h"

namespace OrvelGame::AntiAddiction {

class AntiUIAutoFix : public AntiBaseObject {
  public:
    struct AnchorData {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
    };
    AnchorData horizontalData;
    AnchorData verticalData;
    bool isHorizontal = true;

    void UpdateSize();

  protected:
    void OnStart() override { UpdateSize(); }
};

}  // namespace OrvelGame::AntiAddiction
