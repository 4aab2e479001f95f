// The editor's layer locks: one flag per layer and the lock look of the locked layer's objects.
#pragma once

#include <map>

#include "editor/EditorLayer.h"
#include "engine/core/Component.h"

namespace TamselPuzzle {

class LayerManager : public engine::Component {
  public:
    // Static so the flags outlive the scene; the scene instance unlocks all at its start and end.
    static inline std::map<EditorLayer, bool> Locking{{EditorLayer::Block, false},
                                                      {EditorLayer::Track, false},
                                                      {EditorLayer::OnTrack, false},
                                                      {EditorLayer::SoloObjects, false}};
    static inline LayerManager* Inst = nullptr;

    static bool IsLocking(EditorLayer layer);
    static void LockLayer(EditorLayer layer);
    static void UnlockLayer(EditorLayer layer);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static void _setLook(EditorLayer layer, bool state);
    static void _unlockAll();
};

}  // namespace TamselPuzzle
