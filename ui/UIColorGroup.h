// A row of colour buttons in a context pop-up with a back behind each; the selected back is lit.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace TamselPuzzle {

class UIColorGroup : public engine::Component {
  public:
    static constexpr glm::vec4 SelectedColor{136.f / 255.f, 124.f / 255.f, 109.f / 255.f, 1.f};
    static constexpr glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};

    // Button i shows colour i; an absent back is skipped.
    std::vector<engine::Ref<engine::ui::Button>> buttonList;
    std::vector<engine::Ref<engine::ui::Image>> colorBacks;

    // Back `index` lit, every other one plain; an index outside the group lights none.
    void SetSelected(int index);
    int SelectedIndex() const { return _selected; }

    // The buttons tinted with the five group colours; nothing selected yet.
    void Start() override;

  protected:
    void _tint(const glm::vec4* (*colorOf)(int));
    int _selected = -1;
};

// The four paint colours of a paint shop; colour 0 is lit at start.
class PaintColorButtonGroup : public UIColorGroup {
  public:
    static constexpr glm::vec4 NormalColor = normalColor;
    void Start() override;
};

}  // namespace TamselPuzzle
