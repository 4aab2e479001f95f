// The touch UI's own views: the mark bar, the panels of the placing, track and mark modes, the touch
// context with its sub-panels, the touch point marker and the camera panel with its toggle.
#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace TamselPuzzle {

class TouchUX;

class TouchPanels {
  public:
    static constexpr glm::vec2 kButton{176.f, 72.f};

    static void Build(engine::GameObject* canvas, TouchUX& ux);

    // A dark frame at `anchor` of the parent.
    static engine::GameObject* Frame(engine::GameObject* parent, const std::string& name, glm::vec2 anchor,
                                     glm::vec2 at, glm::vec2 size);
    // The index-th button of a row from the left of a frame; named after its event (or its term).
    static engine::ui::Button* Button(engine::GameObject* frame, const char* term,
                                      const std::string& eventName, int index);
    static float RowWidth(int buttons);
};

}  // namespace TamselPuzzle
