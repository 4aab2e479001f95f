// The info box of a selected map.
#include "ui/MapInfoPanel.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "ui/DialogLayout.h"
#include "ui/MapThumb.h"
#include "ui/PanelLayout.h"
#include "world/Utils.h"

namespace TamselPuzzle {

// Shows one map's picture, title, description and a line with author and date in a box laid out
// from its width. Build creates the parts and ends with Clean, so a new box starts empty. The
// content then comes either from OnMapSelected, which reads the map's file, or from
// SetLocalMapInfo, which takes ready values from the caller. Both replace the picture first and
// put placeholder text where a title or description is empty. The reading cover is switched
// separately and is not touched by either.
MapInfoPanel* MapInfoPanel::Build(engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                                  glm::vec2 size) {
    engine::GameObject* box = PanelLayout::Element(parent, "Map Info", anchor, position, size)->gameObject();
    box->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.3f};
    auto* panel = box->AddComponent<MapInfoPanel>();
    const float pictureWidth = size.x - 32.f;
    // Keeps the picture at 16:9: a box 520 wide gives 488 by 274.5.
    const glm::vec2 picture{pictureWidth, pictureWidth * 9.f / 16.f};
    panel->image = PanelLayout::Element(box, "Picture", {0.5f, 1.f}, {0.f, -16.f}, picture)
                       ->gameObject()
                       ->AddComponent<engine::ui::Image>();
    // y runs downward from the top edge as a negative offset. With a 274.5 high picture the title
    // goes to -306.5, the stats to -358.5 and the description to -398.5, so a change in one height
    // must be carried into the step after it.
    float y = -32.f - picture.y;
    panel->titleField = PanelLayout::Label(box, "Title", "", {0.5f, 1.f}, {0.f, y}, {pictureWidth, 48.f});
    panel->titleField->fontSize = 30.f;
    y -= 52.f;
    panel->statsField = PanelLayout::Label(box, "Stats", "", {0.5f, 1.f}, {0.f, y}, {pictureWidth, 36.f});
    panel->statsField->fontSize = 20.f;
    y -= 40.f;
    panel->descField =
        PanelLayout::Label(box, "Description", "", {0.5f, 1.f}, {0.f, y}, {pictureWidth, 120.f});
    panel->descField->alignment = engine::ui::TextAnchor::UpperLeft;
    auto* cover = PanelLayout::Cover(box, "Reading Cover")->gameObject();
    cover->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.6f};
    PanelLayout::Label(cover, "Label", DialogLayout::Term("MSG/loading"), {0.5f, 0.5f}, {0.f, 0.f},
                       {300.f, 48.f});
    cover->SetActive(false);
    panel->readingCover = cover;
    panel->Clean();
    return panel;
}

std::string MapInfoPanel::DateText(std::time_t date) {
    std::tm local{};
    // localtime_r fills the caller's own struct rather than a shared static one. tm_year counts
    // from 1900 and tm_mon from 0, so 124, 2 and 5 give "2024/3/5".
    localtime_r(&date, &local);
    return std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_mday);
}

void MapInfoPanel::OnMapSelected(const std::string& mapName, const std::optional<SaveTexture>& texture) {
    hasPicture = texture.has_value();
    MapThumb::ShowPicture(image.Get(), texture);
    // The name is checked before it becomes a path. By now the picture has already changed, so a
    // rejected name still shows the new picture beside the old texts.
    if (!SystemTool::IsValidFilename(mapName)) return;
    const std::filesystem::path path = SystemTool::PlayerMapPath(mapName);
    std::optional<GameSaveData> record;
    // A load that throws a std::exception is treated like one that returns no record: both end in
    // the log line and return below.
    try {
        record = MultiPlatformTool::Load<GameSaveData>(path.string());
    } catch (const std::exception&) {
        record.reset();
    }
    if (!record) {
        engine::Log::Info("map data nor found");
        return;
    }
    if (titleField) titleField->text = Utils::AvoidEmptyMapTitle(record->info_title);
    if (descField) descField->text = Utils::AvoidEmptyMapDesc(record->info_desc);
    struct stat st {};
    // The date is the file's last modification. If stat fails it is 0, the Unix epoch, which reads
    // 1970/1/1 in UTC.
    const std::time_t date = ::stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
    if (statsField)
        statsField->text =
            record->info_author.empty() ? DateText(date) : record->info_author + "  " + DateText(date);
}

void MapInfoPanel::SetLocalMapInfo(const std::string& title, const std::string& desc,
                                   const std::string& author, std::time_t date,
                                   const std::optional<SaveTexture>& texture) {
    hasPicture = texture.has_value();
    MapThumb::ShowPicture(image.Get(), texture);
    if (titleField) titleField->text = Utils::AvoidEmptyMapTitle(title);
    if (descField) descField->text = Utils::AvoidEmptyMapDesc(desc);
    if (statsField) statsField->text = author.empty() ? DateText(date) : author + "  " + DateText(date);
}

void MapInfoPanel::Clean() {
    hasPicture = false;
    if (image) {
        image->texture.clear();
        // An Image without a texture still draws as a filled rectangle, as the box background
        // does, so zero alpha is what makes the empty picture vanish.
        image->color = {0.f, 0.f, 0.f, 0.f};
    }
    if (titleField) titleField->text.clear();
    if (descField) descField->text.clear();
    if (statsField) statsField->text.clear();
}

// The cover is a plain on/off state, not a count: one HideReading ends any number of ShowReading
// calls.
void MapInfoPanel::ShowReading() {
    if (readingCover) readingCover->SetActive(true);
}

void MapInfoPanel::HideReading() {
    if (readingCover) readingCover->SetActive(false);
}

}  // namespace TamselPuzzle
