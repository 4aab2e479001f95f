// What the buildings do to the trains during a run.
#include "world/automaton/StationService.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/ToyStackList.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"

namespace TamselPuzzle {

namespace {

using engine::Log;
using engine::Str;

Station* StationOf(LandBlock* block) {
    if (!block || !block->Station || block->Station->IsEmpty()) return nullptr;
    return block->Station.get();
}

Station* StationUnder(const TrackObject* track) {
    if (!track) return nullptr;
    if (track->OnBlock) return StationOf(track->OnBlock);
    LandBlock* const* block = Land::StationBlocks.Find(track->Coords);
    return block ? StationOf(*block) : nullptr;
}

bool HasCarOn(const Train& train, const HexMapTools::HexCoordinates& cell) {
    for (const TrainPart* p : train.Parts)
        if (p->CurrTrack && p->CurrTrack->Coords == cell) return true;
    return false;
}

int ProducerToyId(const Station& st) {
    if (engine::GameObject* obj = st.GetStationObject())
        if (auto* m = obj->GetComponentInChildren<Manufacture>(true)) return m->ToyId;
    return st.TypeId == StationType::ProduceB ? 1 : 0;
}

}  // namespace

void StationService::ServeSubtractShops(Land& land) {
    (void)land;
}

bool StationService::IsTrainNearGate(const Train& train, const LandBlock& gateBlock) {
    const TrainPart* head = train.Head();
    if (!head || !head->CurrTrack) return false;
    const auto ahead = AutomatonSystem::_getTracksAhead(head->CurrTrack, head->CurrForward, 1);
    return !ahead.empty() && ahead.front() == gateBlock.Coords;
}

void StationService::OpenGatePairs(Land& land) {
    std::vector<LandBlock*> work;
    work.reserve(Land::StationBlocks.size());
    for (auto& [cell, block] : Land::StationBlocks) work.push_back(block);

    auto nearSomeTrain = [&](const LandBlock& block) {
        for (auto& train : land.TrainList)
            if (IsTrainNearGate(*train, block)) return true;
        return false;
    };
    for (std::size_t gi = 0; gi < work.size(); ++gi) {
        Station* g = StationOf(work[gi]);
        if (!g || !g->IsGate() || !nearSomeTrain(*work[gi])) continue;
        for (std::size_t hi = gi + 1; hi < work.size(); ++hi) {
            Station* h = StationOf(work[hi]);
            if (!h || !h->IsGate() || h->NumberPara1 != g->NumberPara1 || !nearSomeTrain(*work[hi])) continue;
            if (!g->CurrentOpenState) g->SetCurrentOpenState(true);
            if (!h->CurrentOpenState) h->SetCurrentOpenState(true);
        }
    }
}

void StationService::ServeCabins(Train& train, ToyStackList& goals) {
    (void)goals;
    for (std::size_t i = 1; i < train.Parts.size(); ++i) {
        TrainPart* cabin = train.Parts[i];
        Station* st = StationUnder(cabin->CurrTrack);
        if (!st) continue;
        const int index = static_cast<int>(i);
        if (st->IsManufacture()) {
            if (cabin->HasToy() || st->IsServingTrain(&train)) continue;
            train.AddToyBlock(index, ProducerToyId(*st));
            st->ServingTrain = &train;
        } else if (st->IsPaint()) {
            if (cabin->HasToy() && st->IsServingTrain(&train)) cabin->PaintToyBlockNow(st->NumberPara1);
        }
    }
}

void StationService::PlayEarlyAnimations(Land& land, Train& train) {
    (void)land;
    (void)train;
}

void StationService::CountClockTowers() {
    for (auto& [cell, block] : Land::StationBlocks) {
        Station* st = StationOf(block);
        if (!st || !st->IsClockTower()) continue;
        st->TickCounter += 1;
        if (st->TickCounter >= 2 * st->NumberPara1) {
            st->TickCounter = 0;
            st->TriggerClockTower();
        }
    }
}

void StationService::ReleaseStations(Land& land) {
    (void)land;
    for (auto& [cell, block] : Land::StationBlocks) {
        Station* st = StationOf(block);
        if (!st) continue;
        if (st->ServingTrain && !HasCarOn(*st->ServingTrain, cell)) {
            if (st->IsGate()) st->SetCurrentOpenState(false);
            st->SetNoServingTrain();
        }
        if (st->AnimTriggerByTrain && !HasCarOn(*st->AnimTriggerByTrain, cell))
            st->AnimTriggerByTrain = nullptr;
    }
}

}  // namespace TamselPuzzle
