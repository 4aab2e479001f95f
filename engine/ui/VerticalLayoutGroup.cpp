// A column of children.
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void VerticalLayoutGroup::SetLayout() {
    LayOutLine(1, spacing);
}

}  // namespace engine::ui
