// The difficulty display.
#include "online/DifficultInfo.h"

#include "engine/ui/Image.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

// Builds a row of five slots, each with a mark laid over it, and collects the marks in order,
// since SetDifficult compares the level with a mark's index.
DifficultInfo* DifficultInfo::Build(engine::GameObject* parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 position) {
    engine::GameObject* row =
        PanelLayout::Element(parent, name, anchor, position, {150.f, 26.f})->gameObject();
    auto* info = row->AddComponent<DifficultInfo>();
    for (int i = 0; i < 5; ++i) {
        // Slots start at 4, 34, 64, 94 and 124; the last ends at 148, inside the row's 150.
        auto* slot = PanelLayout::Element(row, "Slot " + std::to_string(i), {0.f, 0.5f},
                                          {4.f + 30.f * i, 0.f}, {24.f, 24.f})
                         ->gameObject();
        slot->AddComponent<engine::ui::Image>()->color = {0.3f, 0.3f, 0.33f, 1.f};
        auto* mark = PanelLayout::Cover(slot, "Mark")->gameObject();
        mark->AddComponent<engine::ui::Image>()->color = {0.95f, 0.7f, 0.2f, 1.f};
        info->difficultIcons.emplace_back(mark);
    }
    // A level of -1 is below every index, so the row starts unlit.
    info->SetDifficult(-1);
    return info;
}

}  // namespace TamselPuzzle
