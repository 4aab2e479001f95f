// The kit's canvas: a window layer (windows and the dark layer) under a top layer (messages), drawn
// over the game's own canvases.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"
#include "platform/antiaddiction/AntiData.h"

namespace OrvelGame::AntiAddiction {

class AntiCanvas : public AntiBaseObject {
  public:
    // Over the game's canvases (order 0); hit depths stay exact in float up to order 16.
    static constexpr int kSortingOrder = 10;

    engine::Ref<engine::GameObject> windowLayer;
    engine::Ref<engine::GameObject> topLayer;
    // What the canvas scaler would match: 0 the width, 1 the height of the reference resolution.
    float matchWidthOrHeight = 0.f;
    float referenceWidth = 1920.f;
    float referenceHeight = 1080.f;

    void Adjust(const AntiData& antiData);
    // The match for a screen of these pixels.
    static float MatchFor(const AntiData& antiData, int screenWidth, int screenHeight);

    // The template "AntiCanvas".
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

}  // namespace OrvelGame::AntiAddiction
