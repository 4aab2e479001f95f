// Content the player drags around the screen; let go partly off the screen, it glides back inside
// (0.2 s) against the edge it crossed.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "platform/antiaddiction/AntiBaseObject.h"

namespace OrvelGame::AntiAddiction {

class AntiDragContent : public AntiBaseObject,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    static constexpr float kSettleSeconds = 0.2f;

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    // The content's centre in screen pixels.
    glm::vec2 ScreenCentre() const;

  private:
    void _moveCentreTo(glm::vec2 screen);
    glm::vec2 _offset{0.f};
};

}  // namespace OrvelGame::AntiAddiction
