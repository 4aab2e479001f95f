// Scenes by name. A scene is built by a registered builder; Load swaps scenes at the end of the frame
// (the old scene's objects are destroyed, then the builder fills the new one). Static state is untouched.
//
//   SceneManager::RegisterBuilder("Title", [](Scene& s) { ... create objects ... });
//   SceneManager::Load("Title");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);
    // Asks for a scene change at the end of the frame. An unknown name is logged and ignored.
    static void Load(const std::string& name);
    // Switches at once (start-up and tests, outside a frame).
    static void LoadNow(const std::string& name);

    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static const std::string& ActiveSceneName();
    static bool HasPendingLoad();

    // Frame loop: performs a pending load. Returns true when a scene changed.
    static bool ApplyPendingLoad();
    // Engine start/stop.
    static void Init();
    static void Shutdown();
    static void ClearBuilders();
};

}  // namespace engine
