// The info box of a selected map: its picture, title, description, author and date, with a cover shown
// while the map is read. The map dialog, the free play browser and the cloud panels each have one.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/save/SaveTexture.h"

namespace TamselPuzzle {

class MapInfoPanel : public engine::Component {
  public:
    // A box of `size` under `parent` at `anchor` + `position`.
    static MapInfoPanel* Build(engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size);

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> titleField;
    engine::Ref<engine::ui::Text> descField;
    engine::Ref<engine::ui::Text> statsField;  // author and date
    engine::Ref<engine::GameObject> readingCover;

    // Reads the local map's file for its texts; a file that cannot be read keeps the texts shown.
    void OnMapSelected(const std::string& mapName, const std::optional<SaveTexture>& texture);
    void SetLocalMapInfo(const std::string& title, const std::string& desc, const std::string& author,
                         std::time_t date, const std::optional<SaveTexture>& texture);
    void Clean();
    void ShowReading();
    void HideReading();

    // "{year}/{month}/{day}" without leading zeros, in local time.
    static std::string DateText(std::time_t date);

    // What the picture shows (tests read it): whether a map's own picture is shown.
    bool hasPicture = false;
};

}  // namespace TamselPuzzle
