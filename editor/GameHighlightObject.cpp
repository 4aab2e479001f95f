// The tooltips of the map objects' models, one shared record per kind of object.
#include "editor/GameHighlightObject.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

namespace {

// One tooltip table entry. The id is compared whole and case-sensitively, so it has to match the
// model id exactly once Family has shortened it.
struct HoverRow {
    std::string_view id;
    HoverMessageData message;
};

// The table is built on the first call and then lives until the program ends. That lifetime
// matters because HoverMessageOf hands out pointers into these rows, which tagged models keep.
const std::array<HoverRow, 22>& HoverRows() {
    static const std::array<HoverRow, 22> rows = {{
        {"Gate", {"Hover/gate"}},
        {"Portal", {"Hover/portal"}},
        {"Warehouse", {"Hover/warehouse"}},
        {"ClockTower", {"Hover/clock_tower"}},
        {"factory1", {"Hover/shop_scale"}},
        {"factory2", {"Hover/shop_squash"}},
        {"factory3", {"Hover/shop_pull"}},
        {"factory4", {"Hover/shop_polish"}},
        {"factory5", {"Hover/shop_cut"}},
        {"factory6", {"Hover/shop_paint"}},
        {"factory7", {"Hover/shop_subtract"}},
        {"assembly", {"Hover/assembly"}},
        {"producer_prism", {"Hover/producer_prism"}},
        {"producer_pyramid", {"Hover/producer_pyramid"}},
        {"village", {"Hover/village"}},
        {"creature", {"Hover/creature"}},
        {"creature_human", {"Hover/human"}},
        {"track", {"Hover/track"}},
        {"trigger", {"Hover/trigger"}},
        {"train_head", {"Hover/train_head"}},
        {"train_car", {"Hover/train_car"}},
        {"turn_block", {"Hover/turn_block"}},
    }};
    return rows;
}

// Villages and creatures share one tooltip per family: "village12" reads as "village".
std::string_view Family(std::string_view id) {
    for (std::string_view family : {"creature_human", "creature", "village"}) {
        // Only a family name followed by nothing but digits is shortened. For "creature_human1"
        // the family "creature" would leave "_human1", which is no number, so only
        // "creature_human" fits. "factory3" keeps its digit because factories have a row each.
        if (id.size() > family.size() && id.starts_with(family) &&
            id.find_first_not_of("0123456789", family.size()) == std::string_view::npos)
            return family;
    }
    return id;
}

}  // namespace

const HoverMessageData* GameHighlightObject::HoverMessageOf(std::string_view hoverId) {
    const std::string_view id = Family(hoverId);
    for (const HoverRow& row : HoverRows())
        if (row.id == id) return &row.message;
    return nullptr;
}

// Tagging the same object again reuses its component and overwrites kind, root and tooltip
// together. An id without a row therefore clears an earlier tooltip to null. A null highlight
// yields null and nothing is added.
GameHighlightObject* GameHighlightObject::Tag(engine::GameObject* highlight, HighlightObjectType type,
                                              engine::GameObject* root, std::string_view hoverId) {
    if (!highlight) return nullptr;
    auto* tag = highlight->GetComponent<GameHighlightObject>();
    if (!tag) tag = highlight->AddComponent<GameHighlightObject>();
    tag->type = type;
    tag->RootObject = root;
    tag->hoverMessage = HoverMessageOf(hoverId);
    return tag;
}

}  // namespace TamselPuzzle
