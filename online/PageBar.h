// The page bar of a cloud list: previous, the first page, a window of numbered pages round the
// current one with dots where pages lie hidden, the last page, next, and a field to type a page.
// Its buttons go to the page handlers of the list its type names.
//
//   PageBar* bar = PageBar::Build(holder, PageBarType::Cloud);
//   bar->Setup(currentPage, totalPages);   // after every page of results; pages counted from 0
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "online/PageBarType.h"
#include "online/PageIndexButton.h"

namespace TamselPuzzle {

class PageBar : public engine::Component {
  public:
    static constexpr int kMiddleButtons = 5;

    PageBarType type = PageBarType::Cloud;
    engine::Ref<engine::ui::Button> buttonPrevPage, buttonFirstPage;
    engine::Ref<engine::GameObject> upDots;
    std::vector<engine::Ref<engine::ui::Button>> midButtonList;
    engine::Ref<engine::GameObject> downDots;
    engine::Ref<engine::ui::Button> buttonLastPage, buttonNextPage;
    engine::Ref<engine::ui::InputField> currentPageNumber;
    int _pageNumber = 0;
    int _currentPageNumber = 0;

    static PageBar* Build(engine::GameObject* holder, PageBarType type);
    void Setup(int currPage, int totalPage);

    void OnClickPrevPage();
    void OnClickFirstPage();
    void OnClickPageButton(int index);
    void OnClickLastPage();
    void OnClickNextPage();
    void OnPageNumberEdited(const std::string& text);

    static PageIndexButton* IndexOf(engine::ui::Button* button);

  private:
    void _index(int page);
    // Runs the handler of the bar's type; another type is out of range.
    void _dispatch(const std::function<void()>& cloud, const std::function<void()>& manage,
                   const std::function<void()>& bookmark);
};

}  // namespace TamselPuzzle
