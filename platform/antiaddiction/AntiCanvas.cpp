/*
 * Builds the canvas with its two layers and works out which side of the reference resolution to
 * match. StartSystem instantiates the template first and then calls Adjust with the project's
 * data.
 */
#include "platform/antiaddiction/AntiCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OrvelGame::AntiAddiction {

// For a landscape project, 1920 by 1080 (1.78) matches the width and gives 0, while 2400 by 1080
// (2.22) matches the height and gives 1. Portrait is the reverse.
float AntiCanvas::MatchFor(const AntiData& antiData, int screenWidth, int screenHeight) {
    const float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    const float shorter = static_cast<float>(std::max(1, std::min(screenWidth, screenHeight)));
    const bool wide = longer / shorter > 1.86f;
    if (!wide) return antiData.isLandscape ? 0.f : 1.f;
    return antiData.isLandscape ? 1.f : 0.f;
}

// Uses the screen size at the moment of the call, so a later change needs another call.
void AntiCanvas::Adjust(const AntiData& antiData) {
    referenceWidth = antiData.devWidth;
    referenceHeight = antiData.devHeight;
    matchWidthOrHeight = MatchFor(antiData, engine::Screen::width, engine::Screen::height);
}

engine::GameObject* AntiCanvas::BuildTemplate(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("AntiCanvas", parent ? parent->transform() : nullptr);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
    auto* canvas = root->AddComponent<AntiCanvas>();
    // Created before TopLayer, so that messages are drawn over windows.
    auto* windows = engine::ui::RectTransform::Create("WindowLayer", root);
    windows->StretchToParent();
    auto* top = engine::ui::RectTransform::Create("TopLayer", root);
    top->StretchToParent();
    canvas->windowLayer = windows->gameObject();
    canvas->topLayer = top->gameObject();
    return root;
}

}  // namespace OrvelGame::AntiAddiction
