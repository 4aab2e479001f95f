// A row of children.
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::SetLayout() {
    LayOutLine(0, spacing);
}

}  // namespace engine::ui
