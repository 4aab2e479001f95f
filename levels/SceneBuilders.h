// The builders of the title and the game scene: each scene's components in their start-up order, and
// their registration with the scene manager under the platform's scene names.
#pragma once

#include <optional>
#include <string>

#include "levels/EditorUIType.h"

namespace engine {
class Scene;
}

namespace TamselPuzzle {

class SceneBuilders {
  public:
    // Registers the graph commands and both builders. `withAudioDevice`: a real audio device (window
    // builds); headless scenes get the null device.
    static void RegisterAll(bool withAudioDevice);
    static void BuildTitleScene(engine::Scene& scene, bool withAudioDevice);
    static void BuildGameScene(engine::Scene& scene, bool withAudioDevice, EditorUIType uiType);

    // The interface a game scene uses: the command line's choice, else the data folder's "input.json"
    // ({"editorUIType": "Touch"} or "Mouse"), else touch on phones and where the only pointing devices
    // are touch screens, mouse elsewhere.
    static EditorUIType UiTypeForBuild();
    static inline std::optional<EditorUIType> CommandLineUiType;
    static constexpr const char* kInputSettingsFile = "input.json";
    static std::string TitleGraphPath();
    static std::string GameGraphPath();
};

}  // namespace TamselPuzzle
