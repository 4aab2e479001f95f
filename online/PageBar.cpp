// The page bar.
#include "online/PageBar.h"

#include <charconv>
#include <stdexcept>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "online/AccountMapPanel.h"
#include "online/FreePlayCloudSide.h"
#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

namespace {
// Lays out a row of page controls and turns clicks and typed numbers into calls to the list that
// the bar serves. Build creates the controls, connects their listeners and runs Setup once; later
// calls of Setup move the window of numbers, the mark and the dots. A click changes nothing in the
// bar itself: it goes through _dispatch to the handler for the bar's type. Pages count from 0 in
// indexes and handler calls, and from 1 in the numbers on show.
constexpr glm::vec2 kCell{52.f, 48.f};
constexpr float kDotsWidth = 30.f;
constexpr float kFieldWidth = 84.f;
constexpr float kGap = 6.f;

// A numbered button: its number in two looks, plain and marked as the current page.
engine::ui::Button* NumberButton(engine::GameObject* row, const std::string& name, float x,
                                 std::function<void()> onClick) {
    engine::ui::Button* b = PanelLayout::MakeButton(row, name, "", "", {0.f, 0.5f}, {x, 0.f}, kCell);
    auto* page = b->gameObject()->AddComponent<PageIndexButton>();
    engine::GameObject* mark =
        PanelLayout::Element(b->gameObject(), "Selected", {0.5f, 0.5f}, {0.f, 0.f}, kCell)->gameObject();
    mark->AddComponent<engine::ui::Image>()->color = {0.95f, 0.72f, 0.3f, 1.f};
    // The mark covers the whole button, so it is left out of pointer hits, which are meant for the
    // button.
    mark->GetComponent<engine::ui::Image>()->raycastTarget = false;
    page->selectedImage = mark;
    // Both labels are created after the mark, so the number lies over it.
    page->normalNumberLabel =
        PanelLayout::Label(b->gameObject(), "Number", "", {0.5f, 0.5f}, {0.f, 0.f}, kCell);
    page->selectedNumberLabel =
        PanelLayout::Label(b->gameObject(), "Selected Number", "", {0.5f, 0.5f}, {0.f, 0.f}, kCell);
    page->selectedNumberLabel->color = {0.1f, 0.1f, 0.12f, 1.f};
    page->Show(1, false);
    b->onClick.AddListener(std::move(onClick));
    return b;
}
}  // namespace

PageBar* PageBar::Build(engine::GameObject* holder, PageBarType type) {
    // Nine cells (four fixed, five in the middle), two dots, one field and twelve gaps: 468 + 60 +
    // 84 + 72 = 684. There is a gap for each of the twelve items because advance() also adds one
    // after the last.
    const float width =
        kCell.x * (4 + kMiddleButtons) + kDotsWidth * 2 + kFieldWidth + kGap * (kMiddleButtons + 7);
    engine::GameObject* row =
        PanelLayout::Element(holder, "Page Bar", {0.5f, 0.5f}, {0.f, 0.f}, {width, kCell.y})->gameObject();
    // The buttons on show close up round the centre.
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = kGap;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    auto* bar = row->AddComponent<PageBar>();
    bar->type = type;
    engine::Ref<PageBar> self(bar);
    // Wraps a member function as a listener that first checks the Ref, so a click that arrives
    // after the bar is gone does nothing.
    auto call = [self](void (PageBar::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    float x = 0.f;
    // Returns the place of the next item and moves x past it, so the controls must be created from
    // left to right. The first four land at 0, 58, 116 and 152.
    auto advance = [&x](float w) {
        const float at = x;
        x += w + kGap;
        return at;
    };
    bar->buttonPrevPage =
        OnlineLayout::Button(row, "Previous Page", "MSG/page_prev", {0.f, 0.5f}, {advance(kCell.x), 0.f},
                             kCell, call(&PageBar::OnClickPrevPage));
    bar->buttonFirstPage =
        NumberButton(row, "First Page", advance(kCell.x), call(&PageBar::OnClickFirstPage));
    auto dots = [&](const char* name) {
        return OnlineLayout::Term(row, name, "MSG/page_dots", {0.f, 0.5f}, {advance(kDotsWidth), 0.f},
                                  {kDotsWidth, kCell.y})
            ->gameObject();
    };
    bar->upDots = dots("Up Dots");
    // Each listener keeps the position of its button, not a page: Setup gives the buttons new
    // pages, and the page is looked up at the click.
    for (int i = 0; i < kMiddleButtons; ++i) {
        bar->midButtonList.emplace_back(
            NumberButton(row, "Page Button " + std::to_string(i), advance(kCell.x), [self, i] {
                if (self) self->OnClickPageButton(i);
            }));
    }
    bar->downDots = dots("Down Dots");
    bar->buttonLastPage = NumberButton(row, "Last Page", advance(kCell.x), call(&PageBar::OnClickLastPage));
    bar->buttonNextPage =
        OnlineLayout::Button(row, "Next Page", "MSG/page_next", {0.f, 0.5f}, {advance(kCell.x), 0.f}, kCell,
                             call(&PageBar::OnClickNextPage));
    bar->currentPageNumber =
        OnlineLayout::Field(row, "Page Number", "MSG/page_number", {0.f, 0.5f}, {advance(kFieldWidth), 0.f},
                            {kFieldWidth, kCell.y}, false, 6);
    // Listens for the end of editing, so a half-typed number does not turn the page.
    bar->currentPageNumber->onEndEdit.AddListener([self](const std::string& text) {
        if (self) self->OnPageNumberEdited(text);
    });
    // Starts as a single page: the first button is marked, and the last button, the middle ones
    // and the dots are hidden.
    bar->Setup(0, 1);
    return bar;
}

// Returns null for a null button as well as for one without the component, so callers need one
// check.
PageIndexButton* PageBar::IndexOf(engine::ui::Button* button) {
    return button ? button->gameObject()->GetComponent<PageIndexButton>() : nullptr;
}

// Takes the current page from 0 and the number of pages. Setup(4, 10) makes current 5 and start 3:
// the middle shows 3 to 7 with 5 marked, and both dots appear, for page 2 and for pages 8 and 9.
// With 0 pages the last and middle buttons are hidden, and OnPageNumberEdited turns down every
// number.
void PageBar::Setup(int currPage, int totalPage) {
    const int current = currPage + 1;
    if (auto* first = IndexOf(buttonFirstPage.Get())) {
        first->index = 0;
        first->Show(1, currPage == 0);
    }
    if (auto* last = IndexOf(buttonLastPage.Get())) {
        last->index = totalPage - 1;
        last->Show(totalPage, current == totalPage);
    }
    // With a single page the first button already stands for it, so the last one would be a
    // duplicate.
    if (buttonLastPage) buttonLastPage->gameObject()->SetActive(totalPage > 1);
    _pageNumber = totalPage;
    _currentPageNumber = currPage;
    if (upDots) upDots->SetActive(false);
    if (downDots) downDots->SetActive(false);
    if (currentPageNumber) currentPageNumber->SetTextWithoutNotify(std::to_string(current));
    // The first and last buttons cover up to two pages, so no middle button or dots are needed.
    if (totalPage <= 2) {
        for (auto& b : midButtonList)
            if (b) b->gameObject()->SetActive(false);
        return;
    }
    const int n = static_cast<int>(midButtonList.size());
    const int m = n / 2;
    const int start = current - m;
    for (int k = 0; k < n; ++k) {
        engine::ui::Button* b = midButtonList[static_cast<std::size_t>(k)].Get();
        PageIndexButton* page = IndexOf(b);
        if (!page) continue;
        const int number = start + k;
        // The centre button is the current page. It is hidden on the first and last page, whose
        // own buttons carry the mark then.
        if (k == m) {
            page->index = currPage;
            page->Show(number, true);
            b->gameObject()->SetActive(1 < current && current < totalPage);
        } else {
            page->index = number - 1;
            page->Show(number, false);
            // Near an end the window runs past the real pages, and those buttons are hidden. On
            // page 1 of 10 the numbers are -1 to 3, and just 2 and 3 show.
            b->gameObject()->SetActive(2 <= number && number < totalPage);
        }
    }
    if (upDots) upDots->SetActive(start > 2);
    // start + n is the first page after the window. On page 7 of 10 the window is 5 to 9 and start
    // + n is 10, the last button's own page, so no dots are needed.
    if (downDots) downDots->SetActive(start + n < totalPage);
}

// Callers pass one handler for each list, in the order cloud, manage, bookmark, and one of them
// runs.
void PageBar::_dispatch(const std::function<void()>& cloud, const std::function<void()>& manage,
                        const std::function<void()>& bookmark) {
    switch (type) {
        case PageBarType::Cloud:
            return cloud();
        case PageBarType::Manage:
            return manage();
        case PageBarType::Bookmark:
            return bookmark();
    }
    // Reached when type holds a value outside the three enumerators, since each case returns.
    throw std::out_of_range("page bar type " + std::to_string(static_cast<int>(type)));
}

// Passes the bar but no page number; finding the page to go to is left to the handler.
void PageBar::OnClickPrevPage() {
    _dispatch([this] { FreePlayCloudSide::OnCloudPagePrev(this); },
              [this] { AccountMapPanel::OnPagePrev(this); },
              [this] { FreePlayCloudSide::OnBookPagePrev(this); });
}

void PageBar::OnClickFirstPage() {
    _dispatch([this] { FreePlayCloudSide::OnCloudPageFirst(this); },
              [this] { AccountMapPanel::OnPageFirst(this); },
              [this] { FreePlayCloudSide::OnBookPageFirst(this); });
}

// The argument is a position in midButtonList, not a page; the page is the index Setup last stored
// in that button.
void PageBar::OnClickPageButton(int index) {
    if (index < 0 || index >= static_cast<int>(midButtonList.size())) return;
    if (PageIndexButton* page = IndexOf(midButtonList[static_cast<std::size_t>(index)].Get()))
        _index(page->index);
}

// The shared way to a given page, counted from 0, for the middle buttons and the typed number.
void PageBar::_index(int page) {
    _dispatch([this, page] { FreePlayCloudSide::OnCloudPageIndex(page, this); },
              [this, page] { AccountMapPanel::OnPageIndex(page, this); },
              [this, page] { FreePlayCloudSide::OnBookPageIndex(page, this); });
}

void PageBar::OnClickLastPage() {
    _dispatch([this] { FreePlayCloudSide::OnCloudPageLast(this); },
              [this] { AccountMapPanel::OnPageLast(this); },
              [this] { FreePlayCloudSide::OnBookPageLast(this); });
}

void PageBar::OnClickNextPage() {
    _dispatch([this] { FreePlayCloudSide::OnCloudPageNext(this); },
              [this] { AccountMapPanel::OnPageNext(this); },
              [this] { FreePlayCloudSide::OnBookPageNext(this); });
}

// The number must fill the whole text and lie between 1 and the page count. With 10 pages "7" goes
// to index 6, while "0", "11", "3a", " 3" and an empty text are refused, and the field returns to
// the current page.
void PageBar::OnPageNumberEdited(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (!text.empty() && ec == std::errc() && ptr == end && number >= 1 && number <= _pageNumber) {
        _index(number - 1);
        return;
    }
    if (currentPageNumber) currentPageNumber->SetTextWithoutNotify(std::to_string(_currentPageNumber + 1));
}

}  // namespace TamselPuzzle
