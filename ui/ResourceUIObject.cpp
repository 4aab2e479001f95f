// Which resource tools the bar shows.
#include "ui/ResourceUIObject.h"

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"

namespace TamselPuzzle {

void ResourceUIObject::UpdateVisible() {
    bool shown = true;
    // In the editor outside test mode every tool and blank is shown, and the extra buttons keep
    // their state.
    if (!(LevelManager::IsEditorMode() && !EditorCore::TestMode)) {
        if (!isToolGap) {
            shown = LevelManager::GetUsableRes(type);
            if (hasExtraObjects) {
                OnToggleExtraObjects(false);
                // The list was closed just above, so the toggle is set without notifying its
                // listeners.
                if (extraObjectToggle) extraObjectToggle->SetIsOnWithoutNotify(false);
            }
        } else {
            int usable = 0;
            for (const ResourceUIObject* t : catalogToolUiList)
                if (LevelManager::GetUsableRes(t->type)) ++usable;
            // A blank fills up an odd count: 3 usable tools show it, 4 or none hide it.
            shown = usable % 2 == 1;
        }
    }
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

void ResourceUIObject::OnToggleExtraObjects(bool state) {
    for (engine::GameObject* o : extraObjectList)
        if (o) o->SetActive(state);
}

}  // namespace TamselPuzzle
