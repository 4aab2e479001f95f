// A numbered page button of a page bar: the page it stands for (from 0) and its number, with a mark
// while it is the current page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class PageIndexButton : public engine::Component {
  public:
    int index = 0;
    engine::Ref<engine::ui::Text> normalNumberLabel, selectedNumberLabel;
    engine::Ref<engine::GameObject> selectedImage;

    // Shows page `number` (counted from 1), marked or not.
    void Show(int number, bool selected) {
        const std::string text = std::to_string(number);
        if (normalNumberLabel) {
            normalNumberLabel->text = text;
            normalNumberLabel->gameObject()->SetActive(!selected);
        }
        if (selectedNumberLabel) {
            selectedNumberLabel->text = text;
            selectedNumberLabel->gameObject()->SetActive(selected);
        }
        if (selectedImage) selectedImage->SetActive(selected);
    }
};

}  // namespace TamselPuzzle
