// The outline target of a map object's model: which kind of object it outlines, the model's root and the
// tooltip the pointer shows over it.
#pragma once

#include <string_view>

#include "editor/HighlightObjectType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "levels/HoverMessageData.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class GameHighlightObject : public engine::Component {
  public:
    HighlightObjectType type = HighlightObjectType::NotSet;
    engine::Ref<engine::GameObject> RootObject;
    // Shared by every model of a kind; none for a model without a tooltip.
    const HoverMessageData* hoverMessage = nullptr;

    // Gives `highlight` its kind, root and the tooltip of the model `hoverId` (see HoverMessageOf).
    static GameHighlightObject* Tag(engine::GameObject* highlight, HighlightObjectType type,
                                    engine::GameObject* root, std::string_view hoverId);
    // The tooltip of a model: a building's pool id ("Portal", "factory3"...), "producer_prism",
    // "producer_pyramid", "village7", "creature2", "creature_human1", "track", "trigger", "train_head",
    // "train_car", "turn_block". None for any other id.
    static const HoverMessageData* HoverMessageOf(std::string_view hoverId);
};

}  // namespace TamselPuzzle
