// A dropdown: shows the chosen option; a click opens the list of options below it, and a click on an
// option chooses it (a click beside the list closes it).
//
//   auto* d = rt->gameObject()->AddComponent<Dropdown>();
//   d->captionText = label;
//   d->AddOptions({"Low", "Medium", "High"});
//   d->onValueChanged.AddListener([](int i) { ... });
//   d->SetValue(2);            // clamped to the options; listeners told when it changes
//
// The open list is a subtree at the end of the root canvas ("Dropdown List", one "Item i" per option,
// each a Button), so it lies over everything else; it goes when the dropdown hides, is disabled or
// destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::string image;  // an asset name; empty: none
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    float itemHeight = 40.f;  // canvas units
    UiSignal<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text in the caption (after options changed).
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The open list; null when closed.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick() override;
    void OnDisable() override { Hide(); }

  private:
    void _set(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
