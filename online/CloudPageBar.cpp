// The page bar.
#include "online/CloudPageBar.h"

#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

// Builds the four page buttons and the label between them, and turns clicks into page requests. A
// click works out its target from the current page and total, Go drops targets that lead nowhere,
// and onPage passes the rest to the owner. The bar does not move by itself: the owner calls Setup
// once the new page is known.
CloudPageBar* CloudPageBar::Build(engine::GameObject* holder) {
    engine::GameObject* row =
        PanelLayout::Element(holder, "Page Bar", {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 50.f})->gameObject();
    auto* bar = row->AddComponent<CloudPageBar>();
    engine::Ref<CloudPageBar> self(bar);
    auto go = [self](int which) {
        return [self, which] {
            if (!self) return;
            // Page and total are read at the click, not when the bar is built, so the same
            // listeners serve every later Setup.
            const int to = which == 0   ? 0
                           : which == 1 ? self->page - 1
                           : which == 2 ? self->page + 1
                                        : self->total - 1;
            self->Go(to);
        };
    };
    const glm::vec2 s{80.f, 46.f};
    bar->first = OnlineLayout::Button(row, "First Page", "MSG/page_first", {0.f, 0.5f}, {0.f, 0.f}, s, go(0));
    bar->prev =
        OnlineLayout::Button(row, "Previous Page", "MSG/page_prev", {0.f, 0.5f}, {90.f, 0.f}, s, go(1));
    bar->label = OnlineLayout::Term(row, "Page", "1 / 1", {0.5f, 0.5f}, {0.f, 0.f}, {140.f, 46.f}, 22.f);
    bar->next = OnlineLayout::Button(row, "Next Page", "MSG/page_next", {1.f, 0.5f}, {-90.f, 0.f}, s, go(2));
    bar->last = OnlineLayout::Button(row, "Last Page", "MSG/page_last", {1.f, 0.5f}, {0.f, 0.f}, s, go(3));
    return bar;
}

// Pages count from 0 but are shown from 1: Setup(2, 5) shows "3 / 5" with all buttons on, and
// Setup(0, 0) shows "1 / 1" with all of them off.
void CloudPageBar::Setup(int currentPage, int totalPages) {
    page = currentPage;
    total = std::max(1, totalPages);
    OnlineLayout::SetTerm(label.Get(), std::to_string(page + 1) + " / " + std::to_string(total));
    if (prev) prev->interactable = page > 0;
    if (first) first->interactable = page > 0;
    if (next) next->interactable = page < total - 1;
    if (last) last->interactable = page < total - 1;
}

void CloudPageBar::Go(int toPage) {
    if (toPage < 0 || toPage > total - 1 || toPage == page) return;
    if (onPage) onPage(toPage);
}

}  // namespace TamselPuzzle
