// Lays the children out in a row, left to right, `spacing` apart; the row as a whole and each child
// within the row's height follow the child alignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.f;

    void SetLayout() override;
};

}  // namespace engine::ui
