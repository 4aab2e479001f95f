// A block's attachment slot: nothing, one piece of track, one village or one creature.
//
// The slot is empty exactly when it has no model; Type and PoolId keep their last values after a removal.
// Directions of villages and creatures turn by a truncating remainder, so they run from -5 to 5.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "world/objects/AttachObjectType.h"
#include "world/objects/ToolType.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

class LandBlock;
class SoloObject;
class TrackObject;

class AttachObject {
  public:
    explicit AttachObject(LandBlock* parent);

    bool Removable = true;
    int Direction = 0;
    std::string PoolId;
    AttachObjectType Type = AttachObjectType::Track;

    bool IsEmpty() const { return _sceneObject.Get() == nullptr; }
    bool IsTrack() const { return !IsEmpty() && Type == AttachObjectType::Track; }
    bool IsSolo() const {
        return !IsEmpty() && (Type == AttachObjectType::Village || Type == AttachObjectType::Creature);
    }
    bool IsCreature() const { return Type == AttachObjectType::Creature; }

    TrackObject* GetTrack() const;
    engine::GameObject* GetSoloSceneObject() const;
    // The view of the village or creature held, or none.
    SoloObject* GetSoloObject() const;
    engine::GameObject* SceneObject() const { return _sceneObject.Get(); }
    LandBlock* ParentBlock() const { return _parentBlock; }

    void Rotate(int offset);
    void OffsetDirectionNotRotate(int offset);
    void ResetRotation(int offset);
    void RotateTrackStartToPort(int port);

    void NewVillage(const std::string& villageType, int direction);
    void NewCreature(const std::string& poolId, int direction);
    void RemoveSolo();
    TrackObject* CreateAndOverwriteTrack(TrackType id);
    void ForceRemoveTrack();

    // After delay seconds the model shrinks to nothing over duration.
    void Disappear(float duration, float delay);

    // Which neighbours (by direction) a village or creature model id covers when turned to dir (-5..5).
    static std::array<bool, 6> GetOccupyByPoolId(std::string_view poolId, int dir);
    static std::array<bool, 6> GetOccupyByEditorTool(ToolType tool, int dir);
    // base turned to dir: r[(i - dir + 6) % 6] = base[i]; dir outside -5..5 throws ArgumentOutOfRangeError.
    static std::array<bool, 6> TurnMask(const std::array<bool, 6>& base, int dir);

  private:
    void _newSolo(const char* pool, AttachObjectType type, const std::string& poolId, int direction);

    engine::Ref<engine::GameObject> _sceneObject;
    LandBlock* _parentBlock;
};

}  // namespace TamselPuzzle
