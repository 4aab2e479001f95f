// The editor's selection outline. Stand-in: remembers which highlight targets are in the selection; the
// outline drawing and hover highlights come with the editor highlight issue.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace TamselPuzzle {

class ObjectHighlightManager {
  public:
    // Puts the target into the selection outline or takes it out. Null is ignored.
    static void SetInSelection(engine::GameObject* highlightObject, bool state);
    static bool IsInSelection(const engine::GameObject* highlightObject);
    static void ClearSelection();

    // Outlines of the objects the current tool can act on; refreshed after every tool change and use.
    // Nothing to draw yet: the calls are counted.
    static void UpdateExecutable() { ++UpdateExecutableCount; }
    static void CleanAllHighlight() { ++CleanAllHighlightCount; }
    static inline int UpdateExecutableCount = 0;
    static inline int CleanAllHighlightCount = 0;

    // Context outline and hover highlight switches (logged; drawing comes later).
    static void ContextCleanSelection() {
        engine::Log::Debug("ObjectHighlightManager.ContextCleanSelection");
    }
    static void EnableMouseHoverHighlight() {
        engine::Log::Debug("ObjectHighlightManager.EnableMouseHoverHighlight");
    }
    static void DisableMouseHoverHighlight() {
        engine::Log::Debug("ObjectHighlightManager.DisableMouseHoverHighlight");
    }

  private:
    static std::vector<engine::Ref<engine::GameObject>>& _selection();
};

}  // namespace TamselPuzzle
