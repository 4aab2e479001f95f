// A train: its cars, cabins along a chain, reversal and the design-state reset.
#include "world/objects/Train.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "levels/LevelManager.h"
#include "ui/SolutionIcon.h"
#include "world/Port.h"
#include "world/WorldModels.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/LandBlock.h"
#include "world/objects/TrackObject.h"
#include "world/objects/TrainPart.h"

namespace TamselPuzzle {

// Manages a train as an ordered list of pooled cars, with the head at index 0 and the cabins
// behind it. AddPart spawns a car under the track's block and gives it a model, a link back to the
// train and a start; the removal methods and FlipDirection hand cars back through
// TrainPart::Remove. Toy calls pass an index through _part, which throws when it is outside the
// list. The solution flag lives on the train and is shown through the icon of each car.
// ResetAutomatonState empties the cars, zeroes the distance travelled and closes the couplings.
static const char* const kHead = "TrainHead";
static const char* const kCabin = "TrainCabin";

Train::Train() = default;

Train::Train(TrackObject* track, bool forward) {
    AddPart(kHead, track, forward);
}

// Parts holds raw pointers, so destroying the train returns no car to the pool; Remove does that
// and has to come first.
Train::~Train() = default;

TrainPart* Train::_part(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(Parts.size()))
        throw ArgumentOutOfRangeError("idx", "train part index outside the parts");
    return Parts[idx];
}

// Both arguments are checked before anything is spawned, so a throw here leaves the train as it
// was.
void Train::AddPart(const std::string& poolId, TrackObject* onTrack, bool forward) {
    if (!onTrack || !onTrack->OnBlock) throw std::invalid_argument("Train.AddPart: no track");
    if (poolId != kHead && poolId != kCabin)
        throw ArgumentOutOfRangeError("poolId", "not a car model: " + poolId);
    engine::GameObject* go =
        WorldModels::Spawn(WorldModels::MainPool, "TrainPart", onTrack->OnBlock->transform());
    go->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    auto* part = go->GetComponent<TrainPart>();
    part->SetModel(poolId);
    part->StartCoords = onTrack->Coords;
    Parts.push_back(part);
    part->MasterTrain = this;
    part->SetStartOnTrack(onTrack, forward);
    // A car that joins a train already marked as solution shows its icon at once.
    if (_isInSolution && part->solutionIcon) part->solutionIcon->Show();
}

void Train::Remove() {
    _loadedFromMap = false;
    for (TrainPart* p : Parts) p->Remove();
    Parts.clear();
}

// Cars behind idx move up by one, so indices held elsewhere go stale. Removing index 0 makes the
// next car the head.
void Train::RemovePart(int idx) {
    TrainPart* p = _part(idx);
    p->Remove();
    Parts.erase(Parts.begin() + idx);
}

// toNum counts cabins without the head: five parts and toNum 2 drop indices 4 and 3. Going from
// the back keeps the indices still to visit valid, and the head stays whatever toNum is.
void Train::ReducePartsTo(int toNum) {
    for (int i = static_cast<int>(Parts.size()) - 1; i >= 1; --i) {
        if (i > toNum) RemovePart(i);
    }
}

// Adds cabins until there are toNum behind the head, or until the tracks run out. With two parts
// and toNum 3, `want` is 2. A negative `want` becomes 0, so this never shortens the train;
// ReducePartsTo does.
void Train::ChangePartNumberWithTracks(int toNum, const std::vector<TrackObject*>& tracks,
                                       int chainStartPort) {
    if (chainStartPort < 0 || chainStartPort > 5)
        throw ArgumentOutOfRangeError("chainStartPort", "port outside 0..5");
    int want = toNum + 1 - static_cast<int>(Parts.size());
    int n = std::max(0, std::min(static_cast<int>(tracks.size()), want));
    int p = chainStartPort;
    for (int i = 0; i < n; ++i) {
        TrackObject* piece = tracks[i];
        // p is the port where the chain enters this piece. The cabin gets forward = false when
        // that is the piece's StartPort. The next piece is entered through the port opposite this
        // one's other exit.
        AddPart(kCabin, piece, p != piece->StartPort);
        p = Port::GetOpposite(piece->GetOtherExitPort(p));
    }
    TrainPart* head = Head();
    if (!head || !head->gameObject()->activeInHierarchy()) return;
    // The lambda takes its data as parameters because the coroutine keeps copies of those, while
    // captures would die with the temporary closure before the first resume. The MasterTrain check
    // skips a head that has since been removed.
    head->StartRoutine([](engine::Ref<TrainPart> h, Train* train) -> engine::Routine {
        co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
        // The head's routine ends with the head, so the train is still here.
        if (h && h->MasterTrain == train) train->ResetAutomatonState();
    }(engine::Ref<TrainPart>(head), this));
}

// Puts the cars on the same tracks in reverse order, each facing the other way, while the models
// keep their order. With a head on A and cabins on B and C, the head moves to C and the last cabin
// to A. Toys are not carried over.
void Train::FlipDirection() {
    const int n = static_cast<int>(Parts.size());
    std::vector<std::string> models;
    std::vector<TrackObject*> tracks;
    std::vector<bool> forwards;
    for (int i = 0; i < n; ++i) {
        // Copies are taken before the removal below because TrainPart::Remove clears the model id,
        // start track and direction.
        models.push_back(Parts[i]->ModelPoolId);
        TrainPart* from = Parts[n - 1 - i];
        tracks.push_back(from->StartTrack);
        forwards.push_back(!from->StartForward);
    }
    for (TrainPart* p : Parts) p->Remove();
    Parts.clear();
    for (int i = 0; i < n; ++i) AddPart(models[i], tracks[i], forwards[i]);
}

// Compares the designed start cells, so a car that has moved during a run is still found at its
// start.
TrainPart* Train::GetPartAt(const HexMapTools::HexCoordinates& coords) const {
    for (TrainPart* p : Parts) {
        if (p->StartCoords == coords) return p;
    }
    return nullptr;
}

int Train::GetPartIndex(const TrainPart* part) const {
    auto it = std::find(Parts.begin(), Parts.end(), part);
    return it == Parts.end() ? -1 : static_cast<int>(it - Parts.begin());
}

float Train::GetCurrentProgress() const {
    return std::fmod(_traveled, 1.f);
}

bool Train::FinishedTrack() const {
    // Steps of 0.5 are exact in float: after one tick the remainder is 0.5, after two it is 0. A
    // train that has not moved counts as finished too.
    return std::fabs(std::fmod(_traveled, 1.f)) < 0.001f;
}

void Train::AddToyBlock(int cabinIndex, int toyId) {
    _part(cabinIndex)->AddToyBlock(toyId);
}

void Train::AddToyBlock(int cabinIndex, engine::GameObject* toyObject) {
    _part(cabinIndex)->AddToyBlock(toyObject);
}

void Train::PolishToyAt(int partIndex) {
    _part(partIndex)->PolishToy();
}

engine::GameObject* Train::TakeToyBlockAt(int cabinIndex) {
    return _part(cabinIndex)->TakeToyBlock();
}

void Train::CleanCabinToys() {
    for (TrainPart* p : Parts) p->DeleteCurrentToy();
}

void Train::ResetAnimation() {
    for (TrainPart* p : Parts) p->ResetAnimation();
}

void Train::PlayEnterPortalAnimation() {
    // Each car waits half a second longer than the one ahead, so the third starts after 1 second.
    for (std::size_t i = 0; i < Parts.size(); ++i) Parts[i]->PlayHideAnimation(static_cast<float>(i) * 0.5f);
}

void Train::ResetAutomatonState() {
    CleanCabinToys();
    _traveled = 0.f;
    for (TrainPart* p : Parts) p->Reset();
    // Starts at 1 because the head has no car ahead to couple to. A hook is null when the car's
    // model has no TrainModelObject.
    for (std::size_t i = 1; i < Parts.size(); ++i) {
        TrainPart* prev = Parts[i - 1];
        TrainPart* cur = Parts[i];
        if (cur->HookTargetObject && prev->TailHookObject)
            cur->HookTargetObject->transform()->SetPosition(prev->TailHookObject->transform()->position());
    }
}

// A train loaded from the map is fixed except in the editor outside test mode, where any train may
// be changed.
bool Train::CanModify() const {
    switch (LevelManager::Mode) {
        case LevelEditorMode::Editor:
            if (!EditorCore::TestMode) return true;
            return !_loadedFromMap;
        case LevelEditorMode::Level:
        case LevelEditorMode::Free:
            return !_loadedFromMap;
    }
    throw ArgumentOutOfRangeError("Mode", "play mode outside Editor, Level and Free");
}

void Train::ToolMarkSolution() {
    _isInSolution = true;
    UpdateSolutionIcon();
}

void Train::ToolUnMarkSolution() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

void Train::CleanSolutionWhenRemove() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

// The icon needs both the flag and editor mode. SetInSolution changes the flag alone, so the icons
// follow only once this runs.
void Train::UpdateSolutionIcon() {
    bool show = _isInSolution && LevelManager::IsEditorMode();
    for (TrainPart* p : Parts) {
        if (p->solutionIcon) p->solutionIcon->SetVisible(show);
    }
}

// Looks at the designed start tracks, not at where the cars are during a run.
bool Train::HasPartOnSolutionTrack() const {
    for (TrainPart* p : Parts) {
        if (p->StartTrack && p->StartTrack->IsInSolution()) return true;
    }
    return false;
}

}  // namespace TamselPuzzle
