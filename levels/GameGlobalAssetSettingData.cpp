// Reading the shared materials and tool icons; the tool icon list is completed on load.
#include "levels/GameGlobalAssetSettingData.h"

#include "engine/core/Log.h"
#include "levels/SettingsReader.h"

namespace TamselPuzzle {

namespace {
// Tool types run from 0 without gaps; ToolTypeName answers a number past the last one.
std::vector<ToolType> AllToolTypes() {
    std::vector<ToolType> out;
    for (int i = 0;; ++i) {
        auto t = static_cast<ToolType>(i);
        // This is the only way out of the loop. If the types were 0 to 4, the number 5 would be
        // answered with "5", equal to its own digits, and the list would end with five types. A
        // type in the middle that answered with its number would cut off the ones after it.
        if (ToolTypeName(t) == std::to_string(i)) break;
        out.push_back(t);
    }
    return out;
}

// Compares the whole name, so case and spelling must match. Digits such as "2" find nothing,
// because the list ends at the first type named by its number.
std::optional<ToolType> ToolTypeByName(std::string_view name) {
    for (ToolType t : AllToolTypes())
        if (ToolTypeName(t) == name) return t;
    return std::nullopt;
}

// Reads a material object into `name` and the material list; a missing field keeps the default name.
void ReadMaterial(engine::Json::Reader& r, std::string_view field, std::string& name,
                  std::vector<MaterialData>& materials) {
    // With the field missing, nothing joins the material list either, so FindMaterial knows the
    // default name only if another entry carries it.
    if (!r.Has(field)) return;
    auto m = r.Object(field);
    MaterialData data;
    // The current name is the fallback, so an object with only a colour under matTrack is still
    // filed as "matTrack".
    data.name = m.String("name", name);
    data.color = SettingsReader::Color(m, "color", data.color);
    data.texture = m.String("texture", "");
    name = data.name;
    materials.push_back(std::move(data));
}

void ReadMaterialList(engine::Json::Reader& r, std::string_view field, std::vector<std::string>& names,
                      std::vector<MaterialData>& materials) {
    if (!r.Has(field)) return;
    // A field that is present replaces the built-in names instead of adding to them, so an empty
    // array leaves no names.
    names.clear();
    for (auto& m : r.Objects(field)) {
        MaterialData data;
        data.name = m.String("name", "");
        if (data.name.empty()) {
            // A nameless entry is reported and takes no slot, so later ones move up: of three
            // entries with the second nameless, the third gets index 1.
            m.Invalid("name", "a material name");
            continue;
        }
        data.color = SettingsReader::Color(m, "color", data.color);
        data.texture = m.String("texture", "");
        // The name is copied before the next line moves the data away.
        names.push_back(data.name);
        materials.push_back(std::move(data));
    }
}
}  // namespace

void GameGlobalAssetSettingData::EnsureToolIconEntries() {
    for (ToolType t : AllToolTypes()) {
        bool found = false;
        for (const auto& e : toolIcons) found = found || e.toolType == t;
        if (!found) toolIcons.push_back({t, ""});
    }
}

std::optional<std::string> GameGlobalAssetSettingData::GetToolIcon(ToolType type) {
    EnsureToolIconEntries();
    for (const auto& e : toolIcons) {
        if (e.toolType != type) continue;
        // The first entry of the type decides. If its icon is empty, a later duplicate with an
        // icon is not looked at.
        if (e.icon.empty()) return std::nullopt;
        return e.icon;
    }
    return std::nullopt;
}

GameGlobalAssetSettingData GameGlobalAssetSettingData::CreateData() {
    GameGlobalAssetSettingData d;
    d.EnsureToolIconEntries();
    return d;
}

// The first material of that name wins when the list holds duplicates. The pointer goes into the
// vector, so adding materials can make it dangle.
MaterialData* GameGlobalAssetSettingData::FindMaterial(std::string_view name) {
    for (auto& m : materials)
        if (m.name == name) return &m;
    return nullptr;
}

const MaterialData* GameGlobalAssetSettingData::FindMaterial(std::string_view name) const {
    for (const auto& m : materials)
        if (m.name == name) return &m;
    return nullptr;
}

GameGlobalAssetSettingData GameGlobalAssetSettingData::Read(engine::Json::Reader& r) {
    GameGlobalAssetSettingData d;
    // All these reads append to the same material list, and lookups take the first match. A
    // material given under its own field therefore wins over one of the same name in the general
    // "materials" list read later.
    ReadMaterialList(r, "matBlockEarth", d.matBlockEarth, d.materials);
    ReadMaterialList(r, "matBlockWater", d.matBlockWater, d.materials);
    ReadMaterial(r, "matTrack", d.matTrack, d.materials);
    ReadMaterial(r, "matTrackPreview", d.matTrackPreview, d.materials);
    ReadMaterial(r, "matTrackPreviewNotValid", d.matTrackPreviewNotValid, d.materials);
    ReadMaterial(r, "matLocked", d.matLocked, d.materials);
    ReadMaterial(r, "matTrigger", d.matTrigger, d.materials);
    ReadMaterial(r, "matSelected", d.matSelected, d.materials);
    // The other materials the models name (trains, buildings, toys, the sky of each weather).
    std::vector<std::string> others;
    ReadMaterialList(r, "materials", others, d.materials);
    auto entries = r.Objects("toolIcons");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        std::string name = e.String("toolType", "None");
        auto type = ToolTypeByName(name);
        if (!type) {
            e.Invalid("toolType", "a tool type name");
            continue;
        }
        d.toolIcons.push_back({*type, e.String("icon", "")});
    }
    d.defaultLevelThumbnail = r.String("defaultLevelThumbnail", "");
    // This has to follow the asset's entries. If the blank entries were made first, GetToolIcon
    // would find them first and hide the icons read from the asset.
    d.EnsureToolIconEntries();
    return d;
}

}  // namespace TamselPuzzle
