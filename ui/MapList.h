// What the map dialog's list and the free play browser's list share: the sort of the local map names (by
// file date or by cached title, ascending or descending), and their thumbnail grid.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Dropdown;
class RectTransform;
}  // namespace engine::ui

namespace TamselPuzzle {

class MapThumb;

class MapList {
  public:
    static constexpr glm::vec2 kThumbSize{300.f, 220.f};

    // The names in sorted order. By date: the map file's last write time. By title: the cached title,
    // compared by character codes; names without a cached title are dropped (logged). Equal keys keep
    // their order.
    static std::vector<std::string> Sorted(std::vector<std::string> names, bool byDate, bool raise);
    // Destroys the content's children except the one named `keep`.
    static void Clear(engine::ui::RectTransform* content, std::string_view keep);
    // Lays the children out as a grid of thumbnails, first child at the top left.
    static void Arrange(engine::ui::RectTransform* content);
    // The row above a list: sort by date, sort by title and the title filter.
    static void SortRow(engine::GameObject* parent, std::function<void()> byDate,
                        std::function<void()> byTitle, std::function<void(const std::string&)> filter);
    // The same row with one sort drop-down, options as OnSortChanged takes them: by title (shown A to Z,
    // Z to A), by date (oldest first, newest first); it shows `option`.
    static engine::ui::Dropdown* SortChoiceRow(engine::GameObject* parent, int option,
                                               std::function<void(int)> onSort,
                                               std::function<void(const std::string&)> filter);
    // The cover over the info box while no map is chosen.
    static engine::GameObject* Placeholder(engine::GameObject* frame, glm::vec2 size);
    // The thumbnails under the content in the order shown.
    static std::vector<MapThumb*> Thumbs(engine::ui::RectTransform* content);
};

}  // namespace TamselPuzzle
