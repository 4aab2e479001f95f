// The developer scene of the service harnesses.
#include "online/ServiceExampleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "online/MapExample.h"
#include "online/SensitiveExample.h"

namespace TamselPuzzle {

// Makes the harness scene available by name; its builder puts both harnesses on one object, and
// their own component callbacks do the rest.
void ServiceExampleScene::Register() {
    // The builder ignores the scene it is given, as Build takes no argument.
    engine::SceneManager::RegisterBuilder(kSceneName, [](engine::Scene&) { Build(); });
}

void ServiceExampleScene::Build() {
    auto* examples = engine::GameObject::Create("Service Examples");
    examples->AddComponent<MapExample>();
    examples->AddComponent<SensitiveExample>();
}

}  // namespace TamselPuzzle
