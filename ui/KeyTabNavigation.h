// Moves the focus through a form's input fields with the next-line key (Tab), wrapping at the end.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

namespace TamselPuzzle {

class KeyTabNavigation : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::InputField>> fields;  // in focus order
    int _fieldIndexer = 0;

    void Update() override;
};

}  // namespace TamselPuzzle
