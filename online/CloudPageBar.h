// The page bar of a cloud list: first, previous, "page / pages", next and last.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class CloudPageBar : public engine::Component {
  public:
    // The page asked for (0-based); the owner sets CloudMapManager::CurrentPage and asks for it.
    std::function<void(int page)> onPage;
    int page = 0;
    int total = 1;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Button> first, prev, next, last;

    static CloudPageBar* Build(engine::GameObject* holder);
    void Setup(int currentPage, int totalPages);
    void Go(int toPage);
};

}  // namespace TamselPuzzle
