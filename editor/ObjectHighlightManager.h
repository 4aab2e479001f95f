// Every outline the editor draws on map objects: box selection, context pop-up, executable objects and
// the tool's block hover. An outline target is the highlight object of a model.
#pragma once

#include <optional>
#include <vector>

#include "editor/ContextType.h"
#include "editor/HighlightObjectType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TamselPuzzle {

class LandBlock;
class SoloObject;
class Station;
class TrackObject;
class TrainPart;
class TriggerObject;

enum class OutlineProfile { ContextSelection, MouseHover, InSelection, Executable };

class ObjectHighlightManager : public engine::Component {
  public:
    static inline ObjectHighlightManager* Inst = nullptr;

    // Puts the target into the selection outline or takes it out. Null is ignored.
    static void SetInSelection(engine::GameObject* highlightObject, bool state);
    static bool IsInSelection(const engine::GameObject* highlightObject);
    static void ClearSelection();

    // The outline drawn on a target now, if any.
    static std::optional<OutlineProfile> GetOutline(const engine::GameObject* highlightObject);
    static bool IsExecutable(const engine::GameObject* highlightObject);

    static void UpdateExecutable();
    static void CleanExecutable();
    static void CleanAllHighlight();
    static inline int UpdateExecutableCount = 0;
    static inline int CleanAllHighlightCount = 0;

    static void ContextSetSelection(engine::GameObject* blockObject, ContextType contextType);
    static void ContextCleanSelection();
    static bool IsInContextMode() { return !_currentContextObjects.empty(); }

    static void StartSelectionExecutable() { UpdateSelectionExecutable(); }
    static void UpdateSelectionExecutable();
    static void EndSelectionExecutable();

    static void Set_Executable_Track(TrackObject* track);
    static void Set_Executable_Trigger(TriggerObject* trigger);
    static void Set_Executable_TrainPart(TrainPart* part);
    static void Set_Executable_Rotatable(LandBlock* block);
    static void Set_Executable_Station(Station* station);
    static void Set_Executable_Solo(SoloObject* solo);

    static void EnableMouseHoverHighlight();
    static void DisableMouseHoverHighlight();
    static bool IsMouseHoverHighlightEnabled() { return Inst && Inst->_mouseHoverHighlightEnabled; }

    // The outline targets of the map objects.
    static engine::GameObject* HighlightOf(const TrackObject* track);
    static engine::GameObject* HighlightOf(const TriggerObject* trigger);
    static engine::GameObject* HighlightOf(const TrainPart* part);
    static engine::GameObject* HighlightOf(const LandBlock* block);
    static engine::GameObject* HighlightOf(const Station* station);
    static engine::GameObject* HighlightOf(const SoloObject* solo);

    // The map object an outline target belongs to, found by walking the map.
    struct HighlightOwner {
        HighlightObjectType type = HighlightObjectType::NotSet;
        LandBlock* block = nullptr;  // the block the object stands on
        TrainPart* part = nullptr;
    };
    static HighlightOwner OwnerOf(const engine::GameObject* highlightObject);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Outline {
        engine::Ref<engine::GameObject> target;
        std::optional<OutlineProfile> profile;
        bool IsInSelection = false;
        bool IsExecutable = false;
    };
    static Outline* _find(const engine::GameObject* obj);
    static Outline& _get(engine::GameObject* obj);
    static void _outline(engine::GameObject* obj, OutlineProfile profile);
    static void _clear(engine::GameObject* obj);
    static void _cleanHighlight(engine::GameObject* obj);
    static void _addExecutable(engine::GameObject* obj);
    static void _addContext(engine::GameObject* obj);

    static inline std::vector<Outline> _outlines;
    static inline std::vector<engine::Ref<engine::GameObject>> _currentContextObjects;
    static inline std::vector<engine::Ref<engine::GameObject>> _executableObjects;
    bool _checkBlockHighlight();
    void _unHighlightLastHover();
    static bool _inContext(const engine::GameObject* obj);

    bool _mouseHoverHighlightEnabled = true;
    engine::Ref<engine::GameObject> _currentMouseHoverObject;
    engine::Ref<engine::GameObject> _currentMouseHoverTrack;
    engine::Ref<engine::GameObject> _currentMouseHoverLandBlock;
};

}  // namespace TamselPuzzle
