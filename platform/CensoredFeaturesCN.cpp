// Market-dependent objects.
#include "platform/CensoredFeaturesCN.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/PlatformManager.h"

namespace TamselPuzzle {

// Applies the build's market to the scene once, at start. The two lists are switched in opposite
// directions, then the component's own object is hidden if its visibility names the other market.
void CensoredFeaturesCN::Start() {
    const bool cn = PlatformManager::IsCN();
    for (auto* o : globalObjects)
        if (o) o->SetActive(!cn);
    for (auto* o : chinaObjects)
        if (o) o->SetActive(cn);
    // This step only hides and never activates; an object set to both matches neither branch and
    // keeps its state.
    if (thisObjectVisibility == ObjectVisibility::china && !cn) {
        engine::Log::Info("<color=Aqua>Disabled object in Global build: </color>" + gameObject()->name());
        gameObject()->SetActive(false);
    } else if (thisObjectVisibility == ObjectVisibility::global && cn) {
        engine::Log::Info("<color=Aqua>Disabled object in CN build: </color>" + gameObject()->name());
        gameObject()->SetActive(false);
    }
}

}  // namespace TamselPuzzle
