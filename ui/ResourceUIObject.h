// A tool button of the tool bar that stands for one resource (or a blank cell that keeps a catalog's rows
// even): shown in the editor outside test mode, otherwise as the level offers the resource.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/ResType.h"

namespace engine::ui {
class Toggle;
}

namespace TamselPuzzle {

class ResourceUIObject : public engine::Component {
  public:
    ResType type = ResType::None;
    bool isToolGap = false;
    // For a blank: the resource tool objects of its catalog.
    std::vector<ResourceUIObject*> catalogToolUiList;

    // Further buttons of the same kind, opened by a toggle (in the editor).
    std::vector<engine::GameObject*> extraObjectList;
    bool hasExtraObjects = false;
    engine::ui::Toggle* extraObjectToggle = nullptr;

    void UpdateVisible();
    void OnToggleExtraObjects(bool state);
};

}  // namespace TamselPuzzle
