// The view operations of a panel that is one view of category "General", named by the panel's kViewName:
//
//   class SettingsPanel : public GeneralViewPanel<SettingsPanel> {
//     public:
//       static constexpr const char* kViewName = "Setting Panel";
//   };
#pragma once

#include "engine/ui/Views.h"

namespace TamselPuzzle {

template <class Panel>
class GeneralViewPanel {
  public:
    static bool ShowView(bool instant) {
        engine::Views::Show("General", Panel::kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", Panel::kViewName, instant);
        return true;
    }
    static bool IsVisible() { return engine::Views::IsVisible("General", Panel::kViewName); }
};

}  // namespace TamselPuzzle
