/*
 * Keeps a lock flag for each editor layer and shows the lock on the map objects that belong to it.
 * Locking sets the flag, lets SelectionBox release the layer's objects and then walks the land's
 * collections to switch their look; unlocking clears the flag and makes the same walk with the
 * opposite state. The block layer has a flag but no look. Start and OnDestroy both run the unlock
 * over the four layers, which takes effect only while a Land exists.
 */
#include "editor/LayerManager.h"

#include "editor/SelectionBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/Land.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/SoloObject.h"

namespace TamselPuzzle {

bool LayerManager::IsLocking(EditorLayer layer) {
    // Looking up with find keeps a query from inserting an entry; a layer that was never locked or
    // unlocked reads as unlocked.
    const auto it = Locking.find(layer);
    return it != Locking.end() && it->second;
}

void LayerManager::LockLayer(EditorLayer layer) {
    Locking[layer] = true;
    // The selection lets go of the layer's objects before they take the lock look.
    switch (layer) {
        case EditorLayer::SoloObjects:
            SelectionBox::OnLockSolo();
            break;
        case EditorLayer::OnTrack:
            SelectionBox::OnLockOnTrack();
            break;
        case EditorLayer::Track:
            SelectionBox::OnLockTrack();
            break;
        case EditorLayer::Block:
            // Leaves before the look is applied: for blocks the flag is the whole lock.
            return;
    }
    _setLook(layer, true);
}

void LayerManager::UnlockLayer(EditorLayer layer) {
    if (!Land::Inst) return;
    Locking[layer] = false;
    _setLook(layer, false);
}

// Changes appearance only and leaves the flags in Locking to its callers. A true state shows the
// lock, false removes it.
void LayerManager::_setLook(EditorLayer layer, bool state) {
    Land* land = Land::Inst;
    if (!land) return;
    switch (layer) {
        case EditorLayer::Block:
            break;
        case EditorLayer::SoloObjects:
            for (const auto& entry : land->Blocks) {
                LandBlock* block = entry.second;
                if (!block || !block->AttachObject || !block->AttachObject->IsSolo()) continue;
                // A solo object without its view is logged and skipped, so the walk still reaches
                // the remaining blocks.
                if (SoloObject* solo = block->AttachObject->GetSoloObject())
                    solo->SetLock(state);
                else
                    engine::Log::Error("LayerManager: no SoloObject on " +
                                       block->AttachObject->SceneObject()->name());
            }
            break;
        // This layer spans four separate collections: the parts of each train, rotatable blocks,
        // triggers and stations. A kind left out here would keep its old look when the layer is
        // switched.
        case EditorLayer::OnTrack:
            for (const auto& train : land->TrainList)
                for (TrainPart* part : train->Parts) part->SetLock(state);
            for (LandBlock* block : Land::RotatableBlocks.Values())
                if (block) block->SetLock(state);
            for (TriggerObject* trigger : land->Triggers.Values())
                if (trigger) trigger->SetLock(state);
            for (LandBlock* block : Land::StationBlocks.Values())
                if (block && block->Station) block->Station->SetLock(state);
            break;
        case EditorLayer::Track:
            // The keys are cells, so each track has to be looked up; a cell that yields none is
            // passed over.
            for (const auto& cell : land->TracksFlag.Keys())
                if (TrackObject* track = land->GetTrackAt(cell)) track->SetLock(state);
            break;
    }
}

void LayerManager::_unlockAll() {
    for (EditorLayer l :
         {EditorLayer::Block, EditorLayer::Track, EditorLayer::OnTrack, EditorLayer::SoloObjects})
        UnlockLayer(l);
}

void LayerManager::Awake() {
    Inst = this;
}
void LayerManager::Start() {
    _unlockAll();
}
void LayerManager::OnDestroy() {
    _unlockAll();
    // Inst is cleared only if it still points here, so a manager that has since taken over stays
    // registered.
    if (Inst == this) Inst = nullptr;
}

}  // namespace TamselPuzzle
