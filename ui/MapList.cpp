// The local map lists' sort and grid.
#include "ui/MapList.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "levels/SystemTool.h"
#include "ui/DialogLayout.h"
#include "ui/DropdownTerms.h"
#include "ui/MapThumb.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

namespace {
// The title filter right of the sort controls.
void FilterField(engine::GameObject* parent, std::function<void(const std::string&)> filter) {
    // Both sort layouts end at x 460 (260 + 200 for the buttons, 40 + 420 for the dropdown), so
    // starting at 500 leaves a gap of 40 after either.
    auto* field =
        DialogLayout::Field(parent, "Filter", "Menu/filter", {0.f, 1.f}, {500.f, -158.f}, 520.f, 40);
    field->onValueChanged.AddListener(std::move(filter));
}
}  // namespace

// Pairs each name with its sort key, sorts the pairs and moves the names back out; raise means
// ascending. Sorting by date keeps every name, while sorting by title can return fewer than it was
// given.
std::vector<std::string> MapList::Sorted(std::vector<std::string> names, bool byDate, bool raise) {
    if (byDate) {
        std::vector<std::pair<std::filesystem::file_time_type, std::string>> keyed;
        for (std::string& name : names) {
            std::error_code ec;
            auto t = SystemTool::IsValidFilename(name)
                         ? std::filesystem::last_write_time(SystemTool::PlayerMapPath(name), ec)
                         : std::filesystem::file_time_type{};
            // An unreadable file gets the same default time as an invalid name, so the two kinds
            // share one key and stay together in their input order.
            if (ec) t = {};
            keyed.emplace_back(t, std::move(name));
        }
        std::stable_sort(keyed.begin(), keyed.end(), [raise](const auto& a, const auto& b) {
            // Descending swaps the operands instead of reversing the result, so equal keys keep
            // their input order both ways. Titles B, A, B for m1, m2, m3 give m2, m1, m3 ascending
            // and m1, m3, m2 descending.
            return raise ? a.first < b.first : b.first < a.first;
        });
        names.clear();
        for (auto& [t, name] : keyed) names.push_back(std::move(name));
        return names;
    }
    std::vector<std::pair<std::string, std::string>> keyed;
    for (std::string& name : names) {
        const std::string* title =
            SystemTool::Inst ? SystemTool::Inst->PlayerProgress.mapFileTitleCaches.Find(name) : nullptr;
        // Without a cached title there is nothing to sort by, so the name is left out of the
        // result. With no SystemTool instance this applies to all names and the list comes back
        // empty.
        if (!title) {
            engine::Log::Info("no cached title " + name);
            continue;
        }
        keyed.emplace_back(*title, std::move(name));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [raise](const auto& a, const auto& b) {
        // Compares raw bytes, not by language rules: "Zoo" comes before "apple".
        return raise ? a.first < b.first : b.first < a.first;
    });
    names.clear();
    for (auto& [title, name] : keyed) names.push_back(std::move(name));
    return names;
}

void MapList::Clear(engine::ui::RectTransform* content, std::string_view keep) {
    // Collected first, because SetParent(nullptr) below changes the child list that this loop
    // walks. Children are spared by name, so all that carry the name in keep stay.
    std::vector<engine::GameObject*> doomed;
    for (engine::Transform* child : content->transform()->children())
        if (child->gameObject()->name() != keep) doomed.push_back(child->gameObject());
    for (engine::GameObject* go : doomed) {
        // Out of the list at once; the object itself goes at the end of the frame.
        go->SetActive(false);
        go->transform()->SetParent(nullptr);
        engine::GameObject::Destroy(go);
    }
}

void MapList::SortRow(engine::GameObject* parent, std::function<void()> byDate, std::function<void()> byTitle,
                      std::function<void(const std::string&)> filter) {
    const glm::vec2 size{200.f, 52.f};
    auto* date = PanelLayout::MakeButton(parent, "Sort Date", DialogLayout::Term("Menu/sort_date"), "",
                                         {0.f, 1.f}, {40.f, -160.f}, size);
    auto* title = PanelLayout::MakeButton(parent, "Sort Title", DialogLayout::Term("Menu/sort_title"), "",
                                          {0.f, 1.f}, {260.f, -160.f}, size);
    date->onClick.AddListener(std::move(byDate));
    title->onClick.AddListener(std::move(byTitle));
    FilterField(parent, std::move(filter));
}

// The option index follows the order of the terms: 0 title A to Z, 1 title Z to A, 2 oldest, 3
// newest. As byDate and raise for Sorted, these are false/true, false/false, true/true and
// true/false.
engine::ui::Dropdown* MapList::SortChoiceRow(engine::GameObject* parent, int option,
                                             std::function<void(int)> onSort,
                                             std::function<void(const std::string&)> filter) {
    auto* sort = PanelLayout::MakeDropdown(parent, "Sort", {0.f, 1.f}, {40.f, -160.f}, {420.f, 52.f});
    sort->gameObject()->AddComponent<DropdownTerms>()->SetTerms(
        {"Menu/sort_title_az", "Menu/sort_title_za", "Menu/sort_oldest", "Menu/sort_newest"});
    // Set without notifying and before the listener is added, so building the row does not trigger
    // a sort.
    sort->SetValueWithoutNotify(option);
    sort->onValueChanged.AddListener(std::move(onSort));
    FilterField(parent, std::move(filter));
    return sort;
}

// The background is fully opaque, so it hides whatever it is drawn over. The label is 40 narrower
// than the cover and centered, which leaves 20 free on each side.
engine::GameObject* MapList::Placeholder(engine::GameObject* frame, glm::vec2 size) {
    auto* cover = PanelLayout::Element(frame, "Placeholder", {1.f, 0.f}, {-32.f, 120.f}, size)->gameObject();
    cover->AddComponent<engine::ui::Image>()->color = {0.09f, 0.1f, 0.13f, 1.f};
    PanelLayout::Label(cover, "Label", DialogLayout::Term("Menu/choose_map"), {0.5f, 0.5f}, {0.f, 0.f},
                       {size.x - 40.f, 60.f});
    return cover;
}

void MapList::Arrange(engine::ui::RectTransform* content) {
    DialogLayout::ArrangeGrid(content, kThumbSize);
}

// Returns the thumbs in child order, inactive ones included. Children without a MapThumb are
// skipped, as are those already marked for destruction, which can stay in the list until the frame
// ends.
std::vector<MapThumb*> MapList::Thumbs(engine::ui::RectTransform* content) {
    std::vector<MapThumb*> thumbs;
    for (engine::Transform* child : content->transform()->children())
        if (auto* thumb = child->gameObject()->GetComponent<MapThumb>();
            thumb && !child->gameObject()->IsDestroying())
            thumbs.push_back(thumb);
    return thumbs;
}

}  // namespace TamselPuzzle
