/*
 * Tints a row of colour buttons from the settings and lights the back of the selected one. Both
 * kinds of group share the tinting and differ in the colour lookup and in what is lit at start.
 */
#include "ui/UIColorGroup.h"

#include "engine/core/GameObject.h"
#include "levels/Global.h"

namespace TamselPuzzle {

namespace {
const glm::vec4* groupColor(int i) {
    return Global::Inst ? Global::Inst->settings.GroupColor(i) : nullptr;
}
const glm::vec4* paintColor(int i) {
    return Global::Inst ? Global::Inst->settings.PaintColor(i) : nullptr;
}
}  // namespace

void UIColorGroup::SetSelected(int index) {
    // With three backs, index 3 becomes -1 and lights none.
    _selected = index >= 0 && index < static_cast<int>(colorBacks.size()) ? index : -1;
    for (int i = 0; i < static_cast<int>(colorBacks.size()); ++i)
        if (engine::ui::Image* back = colorBacks[static_cast<std::size_t>(i)].Get())
            back->color = i == _selected ? SelectedColor : normalColor;
}

// A button without an image is skipped but still uses up its index, and a null colour leaves the
// image as it was.
void UIColorGroup::_tint(const glm::vec4* (*colorOf)(int)) {
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i) {
        engine::ui::Button* button = buttonList[static_cast<std::size_t>(i)].Get();
        auto* image = button ? button->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
        if (!image) continue;
        if (const glm::vec4* c = colorOf(i)) image->color = *c;
    }
}

void UIColorGroup::Start() {
    _tint(groupColor);
    // Nothing is selected until the pop-up says so; a selection made before the first frame stays.
    const int kept = _selected;
    // This overwrites _selected, hence the copy in kept.
    SetSelected(-1);
    if (kept >= 0) SetSelected(kept);
}

void PaintColorButtonGroup::Start() {
    _tint(paintColor);
    if (_selected < 0) SetSelected(0);
}

}  // namespace TamselPuzzle
