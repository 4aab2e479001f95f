// The context pop-up. Stand-in: keeps its target; the context views come with the editor.
#pragma once

#include <string>
#include "editor/ContextType.h"

#include "engine/core/Log.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class ContextPopup {
  public:
    static void SetContextBlockObject(engine::GameObject* obj, ContextType contextType) {
        ContextObject = obj;
        CurrentContext = contextType;
    }
    // The pop-up a clicked object offers; none without the pop-up.
    static ContextType GetContextType(engine::GameObject* targetObject) {
        (void)targetObject;
        return ContextType::None;
    }
    static void ShowContextUIByType(ContextType type) { (void)type; }
    // Hides every context view; nothing without the views.
    static void HideAll(bool instant) {
        ++HideAllCount;
        engine::Log::Debug(instant ? "ContextPopup.HideAll instant" : "ContextPopup.HideAll");
    }

    // Whether it took a context button's name; without the pop-up it takes none.
    static bool CheckEvent(const std::string& name) {
        engine::Log::Debug("ContextPopup.CheckEvent(" + name + ")");
        return false;
    }

    // Stand-in state the callers can observe.
    static inline engine::GameObject* ContextObject = nullptr;
    static inline ContextType CurrentContext = ContextType::None;
    static inline int HideAllCount = 0;
};

}  // namespace TamselPuzzle
