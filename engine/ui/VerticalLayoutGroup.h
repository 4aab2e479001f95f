// Lays the children out in a column, top to bottom, `spacing` apart; the column as a whole and each
// child within the column's width follow the child alignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.f;

    void SetLayout() override;
};

}  // namespace engine::ui
