// The age-rating badge drawn in code ("8+", "12+", "16+") that the age-tip buttons show.
#pragma once

#include <string>

#include "platform/antiaddiction/AgeTipType.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace OrvelGame::AntiAddiction {

class AgeTipBadge {
  public:
    static std::string Caption(AgeTipType type);
    // A round-cornered badge button under `parent` at its top-left corner offset by `position`.
    static engine::ui::Button* Make(engine::GameObject* parent, const std::string& name, AgeTipType type,
                                    float offsetX);
};

}  // namespace OrvelGame::AntiAddiction
