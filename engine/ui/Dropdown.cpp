// Dropdown options and their pop-up list.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {
// Keeps a chosen index into a list of options, shows that option's text in a caption and builds
// the pop-up list on demand. SetValue and SetValueWithoutNotify both go through _set, which
// clamps, stores, refreshes the caption and notifies last. A click switches between Show, which
// builds a blocker and a list under the root canvas, and Hide, which destroys both. The dropdown
// counts as open exactly while list_ refers to an object.
const glm::vec4 kListColor{0.15f, 0.15f, 0.15f, 0.95f};
const glm::vec4 kItemColor{0.25f, 0.25f, 0.25f, 1.f};
const glm::vec4 kChosenColor{0.35f, 0.45f, 0.65f, 1.f};
}  // namespace

void Dropdown::SetValue(int v) {
    _set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
    _set(v, false);
}

void Dropdown::_set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. The change test uses the clamped value, so
    // SetValue(7) while 2 is chosen notifies nobody.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly rather than through _set, so listeners are not told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get()) {
        // The options are public and may shrink below value_; the caption is then emptied instead
        // of reading past the end.
        const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
        caption->text = has ? options[static_cast<std::size_t>(value_)].text : std::string();
    }
}

void Dropdown::OnPointerClick() {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    Canvas* canvas = Canvas::RootOf(gameObject());
    GameObject* root = canvas ? canvas->gameObject() : nullptr;
    if (!root) return;
    const UiRect at = gameObject()->GetComponent<RectTransform>()
                          ? gameObject()->GetComponent<RectTransform>()->canvasRect()
                          : UiRect{};
    // The click listeners hold this reference and test it when clicked, since they belong to other
    // objects than the dropdown.
    const Ref<Dropdown> self(this);

    // A clear layer over the whole canvas: a click beside the list closes it.
    auto* blocker = RectTransform::Create("Dropdown Blocker", root);
    blocker->StretchToParent();
    blocker->gameObject()->AddComponent<Image>()->color = glm::vec4(0.f);
    blocker->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });

    // Created after the blocker, so as the later sibling it lies over it and its items get the
    // click first.
    auto* list = RectTransform::Create("Dropdown List", root);
    list->anchorMin = list->anchorMax = {0.f, 0.f};
    // The top-left corner is pinned to the dropdown's lower-left corner, so the list hangs down:
    // three items of 40 units reach 120 below at.y.
    list->pivot = {0.f, 1.f};
    list->anchoredPosition = {at.x, at.y};
    list->sizeDelta = {at.width, itemHeight * static_cast<float>(options.size())};
    list->gameObject()->AddComponent<Image>()->color = kListColor;
    const float fontSize = captionText ? captionText->fontSize : 20.f;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        auto* item = RectTransform::Create("Item " + std::to_string(i), list->gameObject());
        item->anchorMin = {0.f, 1.f};
        item->anchorMax = {1.f, 1.f};
        item->pivot = {0.5f, 1.f};
        item->sizeDelta = {0.f, itemHeight};
        item->anchoredPosition = {0.f, -itemHeight * static_cast<float>(i)};
        item->gameObject()->AddComponent<Image>()->color = i == value_ ? kChosenColor : kItemColor;
        item->gameObject()->AddComponent<Button>()->onClick.AddListener([self, i] {
            if (Dropdown* d = self.Get()) {
                // Closed before the value is set, so a listener of onValueChanged finds the
                // dropdown collapsed. If the options shrank while the list was open, SetValue
                // clamps i.
                d->Hide();
                d->SetValue(i);
            }
        });
        auto* label = RectTransform::Create("Item Label", item->gameObject());
        label->StretchToParent();
        auto* text = label->gameObject()->AddComponent<Text>();
        text->text = options[static_cast<std::size_t>(i)].text;
        text->fontSize = fontSize;
        text->alignment = TextAnchor::MiddleCenter;
    }
    blocker_ = blocker->gameObject();
    list_ = list->gameObject();
}

void Dropdown::Hide() {
    GameObject::Destroy(list_.Get());
    GameObject::Destroy(blocker_.Get());
    list_.Reset();
    blocker_.Reset();
}

}  // namespace engine::ui
