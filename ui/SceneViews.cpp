// The scenes' plain views.
#include "ui/SceneViews.h"

#include <string_view>
#include <utility>

#include "engine/ui/Views.h"
#include "levels/DZCatalog.h"
#include "levels/DZView.h"
#include "levels/NCM.h"
#include "ui/MainSystemToolBar.h"
#include "ui/WaitPanel.h"

namespace TamselPuzzle {

// Each name is unregistered before it is registered, so a second call replaces a view left from an
// earlier one, along with its shown state, instead of adding to it.
void SceneViews::RegisterAll() {
    auto fresh = [](std::string_view category, std::string_view name) {
        engine::Views::Unregister(category, name);
        engine::Views::Register(category, name);
    };
    for (std::string_view name : DZView::All) fresh(DZCatalog::General, name);
    for (std::string_view name : {NCM::kLevelTitleView, NCM::kEditorRecommendPanel, NCM::kStoryBook,
                                  MainSystemToolBar::kManualHintView})
        fresh(DZCatalog::General, name);
    // The two title views go under the title's own category; a lookup under General would not
    // match these registrations.
    for (std::string_view name : {NCM::kTitleLevelList, NCM::kTitleMainMenu})
        fresh(NCM::kTitleCategory, name);
    fresh(WaitPanel::kCategory, WaitPanel::kViewName);
}

}  // namespace TamselPuzzle
