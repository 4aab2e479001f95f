// A button that switches two sets of objects on hover: the hover set shows, the normal set hides.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace TamselPuzzle {

class ExtendButton : public engine::Component {
  public:
    bool testHover = false;
    std::vector<engine::Ref<engine::GameObject>> normalObjects, hoverObjects;
    engine::Ref<engine::ui::Button> _button;

    void SetHover() { _switch(true); }
    void SetNormal() { _switch(false); }
    void UpdateTest() { _switch(testHover); }

  private:
    void _switch(bool hover) {
        for (const auto& o : normalObjects)
            if (o) o->SetActive(!hover);
        for (const auto& o : hoverObjects)
            if (o) o->SetActive(hover);
    }
};

}  // namespace TamselPuzzle
