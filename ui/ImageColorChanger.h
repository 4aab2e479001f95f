// Tints the image on its object with a colour of the paint palette (the global settings) at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "levels/Global.h"

namespace TamselPuzzle {

class ImageColorChanger : public engine::Component {
  public:
    int colorGroup = 0;  // index into the paint palette

    void Start() override {
        auto* image = gameObject()->GetComponent<engine::ui::Image>();
        if (!image || !Global::Inst) return;
        const auto& palette = Global::Inst->settings.paintUiColorList;
        image->color = palette.at(static_cast<std::size_t>(colorGroup));
    }
};

}  // namespace TamselPuzzle
