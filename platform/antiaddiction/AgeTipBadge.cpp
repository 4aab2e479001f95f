/*
 * Makes a button whose caption and colour both follow from the age rating. It is anchored at the
 * parent's top-left corner, 20 in from each edge, and offsetX moves it sideways only: 130 puts it
 * at x 150, y -20.
 */
#include "platform/antiaddiction/AgeTipBadge.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PanelLayout.h"

namespace OrvelGame::AntiAddiction {

std::string AgeTipBadge::Caption(AgeTipType type) {
    switch (type) {
        case AgeTipType::Eight:
            return "8+";
        case AgeTipType::Twelve:
            return "12+";
        case AgeTipType::Sixteen:
            return "16+";
    }
    // Reached only by a value cast from outside the enum.
    return "8+";
}

engine::ui::Button* AgeTipBadge::Make(engine::GameObject* parent, const std::string& name, AgeTipType type,
                                      float offsetX) {
    auto* button = TamselPuzzle::PanelLayout::MakeButton(parent, name, Caption(type), "", {0.f, 1.f},
                                                         {20.f + offsetX, -20.f}, {110.f, 110.f});
    // Indexed by the enum's number, so the order has to match AgeTipType and a new rating needs
    // its own entry here: Twelve is 1 and takes the second colour.
    static constexpr glm::vec4 kColors[] = {
        {0.2f, 0.65f, 0.3f, 1.f}, {0.2f, 0.45f, 0.8f, 1.f}, {0.9f, 0.55f, 0.1f, 1.f}};
    if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
        image->color = kColors[static_cast<int>(type)];
    if (auto* caption = button->gameObject()->GetComponentInChildren<engine::ui::Text>())
        caption->fontSize = 40.f;
    return button;
}

}  // namespace OrvelGame::AntiAddiction
