// The menus' layout vocabulary.
#include "ui/DialogLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Localization.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

namespace {
// Assembles dialogs, button rows, tabs, input fields and scrolled lists from PanelLayout's
// elements, and holds the arithmetic that spaces them. Captions go through Term on the way in, so
// callers pass term keys rather than finished text. Lists take three steps: ScrollList makes the
// content, Item adds entries to it, and ArrangeGrid gives the entries their places. The functions
// keep no state of their own, and the objects live in the hierarchy under the given parent.
constexpr glm::vec4 kFrameColor{0.09f, 0.1f, 0.13f, 0.98f};
constexpr glm::vec4 kFieldColor{0.22f, 0.23f, 0.27f, 1.f};
constexpr glm::vec4 kOnColor{0.95f, 0.75f, 0.25f, 1.f};
}  // namespace

std::string DialogLayout::Term(const std::string& key) {
    // A missing term shows up on screen as its key, not as an empty caption.
    return engine::Localization::TryGet(key).value_or(key);
}

engine::GameObject* DialogLayout::Frame(engine::GameObject* parent, const std::string& name, glm::vec2 size,
                                        const std::string& titleTerm) {
    engine::GameObject* frame =
        PanelLayout::Element(parent, name, {0.5f, 0.5f}, {0.f, 0.f}, size)->gameObject();
    frame->AddComponent<engine::ui::Image>()->color = kFrameColor;
    if (!titleTerm.empty()) {
        auto* title = PanelLayout::Label(frame, "Title", Term(titleTerm), {0.5f, 1.f}, {0.f, -16.f},
                                         {size.x - 48.f, 56.f});
        title->fontSize = 34.f;
    }
    return frame;
}

engine::ui::Text* DialogLayout::Message(engine::GameObject* frame, const std::string& term, float y) {
    // The width is read back from the frame, so the frame needs a RectTransform whose sizeDelta is
    // its real size, as Frame is given. A frame 720 wide gets a line of 656.
    const glm::vec2 size = frame->GetComponent<engine::ui::RectTransform>()->sizeDelta;
    return PanelLayout::Label(frame, "Message", Term(term), {0.5f, 0.5f}, {0.f, y}, {size.x - 64.f, 120.f});
}

std::vector<engine::ui::Button*> DialogLayout::ButtonRow(engine::GameObject* parent,
                                                         std::initializer_list<ButtonSpec> buttons,
                                                         float bottom, glm::vec2 size) {
    std::vector<engine::ui::Button*> made;
    const float gap = 24.f;
    // The last button has no gap after it. Two buttons of 220 with a gap of 24 take 464 units, so
    // their centres fall at -122 and 122.
    const float width = static_cast<float>(buttons.size()) * (size.x + gap) - gap;
    float x = -width / 2.f + size.x / 2.f;
    for (const ButtonSpec& b : buttons) {
        // A spec may leave eventName null; it is passed on as an empty string.
        auto* button = PanelLayout::MakeButton(parent, b.name, Term(b.term), b.eventName ? b.eventName : "",
                                               {0.5f, 0.f}, {x, bottom}, size);
        made.push_back(button);
        x += size.x + gap;
    }
    return made;
}

std::vector<engine::ui::Button*> DialogLayout::ButtonColumn(engine::GameObject* parent,
                                                            std::initializer_list<ButtonSpec> buttons,
                                                            glm::vec2 size, float gap, float centreY) {
    std::vector<engine::ui::Button*> made;
    const float height = static_cast<float>(buttons.size()) * (size.y + gap) - gap;
    // Starts at the centre of the top button and works down. Three buttons 64 high with a gap of
    // 20 take 232 units, which puts them at 84, 0 and -84 around centreY.
    float y = centreY + height / 2.f - size.y / 2.f;
    for (const ButtonSpec& b : buttons) {
        made.push_back(PanelLayout::MakeButton(parent, b.name, Term(b.term), b.eventName ? b.eventName : "",
                                               {0.5f, 0.5f}, {0.f, y}, size));
        y -= size.y + gap;
    }
    return made;
}

std::vector<engine::ui::Button*> DialogLayout::Tabs(engine::GameObject* frame,
                                                    std::initializer_list<ButtonSpec> tabs) {
    const glm::vec2 size{220.f, 60.f};
    // 244 is a tab's 220 plus the 24 gap ButtonRow uses, so a change to either has to be made here
    // too. Three tabs get a strip of 732 and fill 708 of it, centred.
    engine::GameObject* strip = PanelLayout::Element(frame, "Tabs", {0.f, 1.f}, {40.f, -84.f},
                                                     {static_cast<float>(tabs.size()) * 244.f, 64.f})
                                    ->gameObject();
    auto buttons = ButtonRow(strip, tabs, 0.f, size);
    auto* group = strip->AddComponent<engine::ui::ToggleGroup>();
    // Each tab carries both a Button, for its event, and a Toggle, which the shared group ties to
    // the other tabs.
    for (engine::ui::Button* b : buttons)
        b->gameObject()->AddComponent<engine::ui::Toggle>()->SetGroup(group);
    return buttons;
}

engine::ui::InputField* DialogLayout::Field(engine::GameObject* parent, const std::string& name,
                                            const std::string& labelTerm, glm::vec2 anchor,
                                            glm::vec2 position, float width, int characterLimit) {
    engine::GameObject* row =
        PanelLayout::Element(parent, name, anchor, position, {width, 56.f})->gameObject();
    // The label takes 30 percent of the row but at most 200 units. A row of 600 splits into a
    // label of 180, a gap of 12 and a box of 408; a row of 800 into 200, 12 and 588.
    const float labelWidth = std::min(200.f, width * 0.3f);
    auto* label =
        PanelLayout::Label(row, "Label", Term(labelTerm), {0.f, 0.5f}, {0.f, 0.f}, {labelWidth, 56.f});
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    engine::GameObject* box =
        PanelLayout::Element(row, "Input", {1.f, 0.5f}, {0.f, 0.f}, {width - labelWidth - 12.f, 56.f})
            ->gameObject();
    box->AddComponent<engine::ui::Image>()->color = kFieldColor;
    auto* field = box->AddComponent<engine::ui::InputField>();
    field->characterLimit = characterLimit;
    // The text is 24 narrower than its box, leaving 12 on either side.
    auto* text =
        PanelLayout::Label(box, "Text", "", {0.f, 0.5f}, {12.f, 0.f}, {width - labelWidth - 36.f, 56.f});
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    field->textComponent = text;
    return field;
}

engine::ui::RectTransform* DialogLayout::ScrollList(engine::GameObject* parent, const std::string& name,
                                                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject* view = PanelLayout::Element(parent, name, anchor, position, size)->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.25f};
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    auto* content = PanelLayout::Element(view, "Content", {0.5f, 1.f}, {0.f, 0.f}, {size.x, size.y});
    // With anchors and pivot at the top centre, the content's upper edge stays put when
    // ArrangeGrid makes it taller, and the extra height goes downwards.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.f};
    scroll->content = content;
    return content;
}

void DialogLayout::ArrangeGrid(engine::ui::RectTransform* content, glm::vec2 cell, float gap) {
    const float width = content->sizeDelta.x;
    // At least one column, even when a cell is wider than the content, since the column count is a
    // divisor below. A width of 500 with cells of 100 and a gap of 12 gives 512 / 112, so 4
    // columns.
    const int columns = std::max(1, static_cast<int>((width + gap) / (cell.x + gap)));
    int i = 0;
    for (engine::Transform* child : content->transform()->children()) {
        // Inactive children are passed over without using up a cell, so a filtered list closes its
        // gaps when it is arranged again.
        if (!child->gameObject()->activeSelf()) continue;
        auto* rt = child->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (!rt) continue;
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.f, 1.f};
        rt->sizeDelta = cell;
        // With 4 columns, cells of 100 by 80 and a gap of 12, the sixth child (i = 5) lands in
        // column 1, row 1, at x 124 and y -104.
        rt->anchoredPosition = {gap + static_cast<float>(i % columns) * (cell.x + gap),
                                -gap - static_cast<float>(i / columns) * (cell.y + gap)};
        ++i;
    }
    // Rounds up so that a partly filled last row counts: 6 children in 4 columns make 2 rows. The
    // height only ever grows here, so a short list still fills the scroll view.
    const int rows = (i + columns - 1) / columns;
    content->sizeDelta.y = std::max(content->sizeDelta.y, gap + static_cast<float>(rows) * (cell.y + gap));
}

DialogLayout::ListItem DialogLayout::Item(engine::GameObject* content, const std::string& name,
                                          glm::vec2 size, bool first) {
    ListItem item;
    // Items are created at the top left corner on top of each other; ArrangeGrid has to run
    // afterwards to spread them out.
    engine::GameObject* go = PanelLayout::Element(content, name, {0.f, 1.f}, {0.f, 0.f}, size)->gameObject();
    if (first) go->transform()->SetAsFirstSibling();
    auto* back = go->AddComponent<engine::ui::Image>();
    back->color = {0.18f, 0.19f, 0.23f, 1.f};
    item.toggle = go->AddComponent<engine::ui::Toggle>();
    // A frame that lights while the item is on.
    auto* mark = PanelLayout::Cover(go, "On")->gameObject()->AddComponent<engine::ui::Image>();
    mark->color = kOnColor;
    // The mark and the picture ignore the pointer, so that clicks reach the toggle on the item
    // itself.
    mark->raycastTarget = false;
    item.toggle->graphic = mark;
    auto* picture =
        PanelLayout::Element(go, "Picture", {0.5f, 1.f}, {0.f, -6.f}, {size.x - 12.f, size.y - 56.f});
    item.image = picture->gameObject()->AddComponent<engine::ui::Image>();
    item.image->color = {1.f, 1.f, 1.f, 1.f};
    item.image->raycastTarget = false;
    item.label = PanelLayout::Label(go, "Label", "", {0.5f, 0.f}, {0.f, 4.f}, {size.x - 12.f, 44.f});
    item.label->fontSize = 22.f;
    item.toggle->SetIsOnWithoutNotify(false);
    // The item is switched off without notifying listeners, and the mark is turned off by hand so
    // that it starts out unlit either way.
    mark->SetEnabled(false);
    return item;
}

}  // namespace TamselPuzzle
