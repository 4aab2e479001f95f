// The small dialogs of both scenes, laid out from one table: the clean, exit, overwrite and delete
// confirmations, the title's editor recommendation, and the boards of the message panel and the wait
// panel. Their buttons send the UI events the scenes' dispatch and graphs wait for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class MenuDialogs : public engine::Component {
  public:
    enum class SceneKind { Title, Game };
    // The dialogs of the scene under `canvas`, bound to their views.
    static MenuDialogs* Build(engine::GameObject* canvas, SceneKind kind);

    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::ui::Text> messageTitle;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::GameObject> messageOk;
    engine::Ref<engine::ui::Text> waitText;

  private:
    float _waitShownAt = -1.f;
    int _waitShowCount = 0;
    std::vector<std::pair<std::string, std::string>> _bound;  // category, name
};

}  // namespace TamselPuzzle
