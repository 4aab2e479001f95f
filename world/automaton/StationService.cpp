// What the buildings do to the trains during a run.
#include "world/automaton/StationService.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/ToyGoalListUi.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/ToyStackList.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/views/AssemblyFactory.h"
#include "world/views/Factory.h"
#include "world/views/ToyPart.h"
#include "world/views/Warehouse.h"

namespace TamselPuzzle {

namespace {

using engine::Log;
using engine::Str;

// Applies the buildings' effects to the trains and the toys in their cabins. The functions hold no
// state of their own: what must last between turns sits in the stations, mainly ServingTrain and
// AnimTriggerByTrain. Service steps set ServingTrain, and ReleaseStations clears it once that
// train has no car left on the building's cell, which makes the building ready for another visit.
// The lookup helpers return null when a block, station, track or view is absent, and callers skip
// that case or fall back to a default.
Station* StationOf(LandBlock* block) {
    if (!block || !block->Station || block->Station->IsEmpty()) return nullptr;
    return block->Station.get();
}

// The track's own block wins; only a track without one is looked up by its cell among the station
// blocks. A cabin that is on no track gives null.
Station* StationUnder(const TrackObject* track) {
    if (!track) return nullptr;
    if (track->OnBlock) return StationOf(track->OnBlock);
    LandBlock* const* block = Land::StationBlocks.Find(track->Coords);
    return block ? StationOf(*block) : nullptr;
}

// Compares cells, not track objects, and looks at every part including index 0, so a building
// counts as occupied until the last car has left its cell.
bool HasCarOn(const Train& train, const HexMapTools::HexCoordinates& cell) {
    for (const TrainPart* p : train.Parts)
        if (p->CurrTrack && p->CurrTrack->Coords == cell) return true;
    return false;
}

template <typename View>
View* ViewOf(const Station& st) {
    engine::GameObject* obj = st.GetStationObject();
    return obj ? obj->GetComponentInChildren<View>(true) : nullptr;
}

// Null covers both an empty cabin and a carried object without a ToyPart, so a null result alone
// does not prove that the cabin is free; HasToy is asked for that.
ToyPart* ToyOf(const TrainPart& cabin) {
    return cabin.ToyObject ? cabin.ToyObject->GetComponent<ToyPart>() : nullptr;
}

bool HasHole(const ToyPart& toy) {
    return !toy.Code.NoSubtract1() || !toy.Code.NoSubtract2();
}

bool IsShop(const Station& st) {
    return st.IsScale() || st.IsSquash() || st.IsPull() || st.IsPolish() || st.IsCut() || st.IsPaint() ||
           st.IsSubtract();
}

// Used to decide whether early work is worth starting. Paint has no condition on the toy, so the
// last line accepts whatever a paint shop is offered.
bool ShopAccepts(const Station& st, const ToyPart& toy) {
    if (st.IsSquash()) return toy.CanSquash();
    if (st.IsPull()) return toy.CanStretch();
    if (st.IsPolish()) return toy.CanPolish();
    if (st.IsCut()) return toy.CanCut();
    if (st.IsScale()) return toy.CanFullScale();
    return st.IsPaint();
}

void Assemble(Station& st, Train& train, int index, ToyStackList& goals) {
    auto* factory = ViewOf<AssemblyFactory>(st);
    if (!factory) {
        Log::Warning("[StationService] assembly building without its view");
        return;
    }
    // Must be read before TakeToyBlockAt takes the toy out of the cabin. The dereference relies on
    // the caller having found a ToyPart at this index.
    const bool finalTop = ToyOf(*train.Parts[index])->IsFinalTop();
    factory->AddToy(train.TakeToyBlockAt(index));
    if (!finalTop) return;
    // Only a final top completes a toy. A negative result means that no goal matched; otherwise it
    // is the goal's index, and the finish is counted before the list shows the new number.
    const int goal = factory->FinishAndFindMatch();
    if (goal < 0) return;
    goals.AddFinish(goal);
    ToyGoalListUi::SetCurrentNumber(goal, goals.GetFinishNumber(goal));
}

void ServeWarehouse(Station& st, Train& train, int index) {
    auto* warehouse = ViewOf<Warehouse>(st);
    // One exchange per visit. Without the ServingTrain test, a full cabin 1 would leave its toy
    // and an empty cabin 2 of the same train would pick it up again on reaching the warehouse.
    if (!warehouse || st.IsServingTrain(&train)) return;
    TrainPart* cabin = train.Parts[index];
    if (warehouse->HasToy() && !cabin->HasToy()) {
        engine::GameObject* toyObject = warehouse->TakeToy();
        ToyPart* toy = toyObject ? toyObject->GetComponent<ToyPart>() : nullptr;
        // The two release calls must enclose AddToyBlock: one runs before the toy joins the train,
        // the other after. An object without a ToyPart is still loaded, just without them.
        if (toy) toy->BeforeReleaseFromBalloon();
        train.AddToyBlock(index, toyObject);
        if (toy) toy->AfterReleaseFromBalloon();
        st.ServingTrain = &train;
    } else if (!warehouse->HasToy() && cabin->HasToy()) {
        warehouse->AddToy(train.TakeToyBlockAt(index));
        st.ServingTrain = &train;
    }
}

}  // namespace

void StationService::ServeSubtractShops(Land& land) {
    for (auto& entry : Land::StationBlocks) {
        const HexMapTools::HexCoordinates cell = entry.first;
        auto* block = entry.second;
        Station* shop = StationOf(block);
        if (!shop || !shop->IsSubtract() || shop->HasServingTrain()) continue;
        const HexMapTools::HexCoordinates far = cell + Station::SubtractShopCoordsList.at(shop->Direction);
        // The lambda lets one return leave all four loops after a cut, so a shop makes at most one
        // cut per call and the outer loop goes on to the next shop.
        [&] {
            for (auto& b : land.TrainList) {
                // Cabins start at index 1; Parts[0] is passed over here and in the other cabin
                // loops.
                for (std::size_t bi = 1; bi < b->Parts.size(); ++bi) {
                    TrainPart* cutter = b->Parts[bi];
                    ToyPart* toyB = ToyOf(*cutter);
                    if (!cutter->CurrTrack || cutter->CurrTrack->Coords != cell || !toyB ||
                        !toyB->CanSubtractB())
                        continue;
                    for (auto& a : land.TrainList) {
                        // Cutter and receiver must belong to different trains, so a long train
                        // bent around the shop cannot cut its own toy.
                        if (a.get() == b.get()) continue;
                        for (std::size_t ai = 1; ai < a->Parts.size(); ++ai) {
                            TrainPart* receiver = a->Parts[ai];
                            ToyPart* toyA = ToyOf(*receiver);
                            if (!receiver->CurrTrack || receiver->CurrTrack->Coords != far || !toyA ||
                                !toyA->CanSubtractA())
                                continue;
                            // The receiver's toy is cut first because Subtract still needs the
                            // cutter's toy, which the next line deletes.
                            toyA->Subtract(*toyB);
                            cutter->DeleteCurrentToy();
                            shop->ServingTrain = a.get();
                            return;
                        }
                    }
                }
            }
        }();
    }
}

bool StationService::IsTrainNearGate(const Train& train, const LandBlock& gateBlock) {
    const TrainPart* head = train.Head();
    if (!head || !head->CurrTrack) return false;
    AutomatonSystem::PieceAhead ahead;
    // The walk is limited to one piece, matching the single PieceAhead it may fill. The cell is
    // compared only when the walk returned 1, so a track that ends at the head gives false.
    return AutomatonSystem::_walkTracksAhead(head->CurrTrack, head->CurrForward, 1, &ahead) == 1 &&
           ahead.cell == gateBlock.Coords;
}

void StationService::OpenGatePairs(Land& land) {
    // An indexable copy lets the loops below visit each pair once, with gi < hi: three blocks give
    // 0-1, 0-2 and 1-2.
    std::vector<LandBlock*> work;
    work.reserve(Land::StationBlocks.size());
    for (auto& [cell, block] : Land::StationBlocks) work.push_back(block);

    // A head has one next piece, so a single train cannot stand before two gates on different
    // cells; a pair therefore needs two trains.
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
            // NumberPara1 is the group key. The inner loop does not stop at the first partner, so
            // with three gates of one group approached, all three open.
            if (!h || !h->IsGate() || h->NumberPara1 != g->NumberPara1 || !nearSomeTrain(*work[hi])) continue;
            if (!g->CurrentOpenState) g->SetCurrentOpenState(true);
            if (!h->CurrentOpenState) h->SetCurrentOpenState(true);
        }
    }
}

void StationService::ServeCabins(Train& train, ToyStackList& goals) {
    for (std::size_t i = 1; i < train.Parts.size(); ++i) {
        TrainPart* cabin = train.Parts[i];
        Station* st = StationUnder(cabin->CurrTrack);
        if (!st) continue;
        const int index = static_cast<int>(i);
        ToyPart* toy = ToyOf(*cabin);
        if (st->IsManufacture()) {
            // A producer gives one toy per visit: with two empty cabins, the first gets the toy
            // and ServingTrain keeps the second empty while the train is still on the cell.
            if (cabin->HasToy() || st->IsServingTrain(&train)) continue;
            Manufacture* producer = ViewOf<Manufacture>(*st);
            // Plays at once only if no train has already triggered the animation through
            // PlayEarlyAnimations.
            if (producer && !st->AnimTriggerByTrain) producer->PlayWorkAnimation(0.f);
            // Without a view the toy id comes from the station type: 1 for ProduceB, 0 for the
            // other producers.
            const int toyId = producer ? producer->_toyId : (st->TypeId == StationType::ProduceB ? 1 : 0);
            train.AddToyBlock(index, toyId);
            st->ServingTrain = &train;
        } else if (st->IsPolish()) {
            if (!toy || !toy->CanPolish()) continue;
            train.PolishToyAt(index);
            st->ServingTrain = &train;
        } else if (st->IsCut()) {
            if (!toy || !toy->CanCut()) continue;
            toy->Cut();
            st->ServingTrain = &train;
        } else if (st->IsScale()) {
            if (!toy) continue;
            toy->SetFullScale();
            st->ServingTrain = &train;
        } else if (st->IsPull() || st->IsSquash()) {
            if (!toy) continue;
            // Tested before CanPull and CanSquash so that the log names the hole as the reason.
            // The skip also leaves ServingTrain as it was.
            if (HasHole(*toy)) {
                Log::Info(Str("[StationService] block with a hole left as it is: NoSubtract1 ",
                              toy->Code.NoSubtract1(), ", NoSubtract2 ", toy->Code.NoSubtract2()));
                continue;
            }
            if (st->IsPull() ? !toy->CanPull() : !toy->CanSquash()) continue;
            if (st->IsPull())
                toy->Pull();
            else
                toy->Squash();
            st->ServingTrain = &train;
        } else if (st->IsAssembly()) {
            if (toy) Assemble(*st, train, index, goals);
        } else if (st->IsWareHouse()) {
            ServeWarehouse(*st, train, index);
        } else if (st->IsPaint()) {
            // This branch only reads ServingTrain: until the shop is marked as serving this train,
            // its toys pass unpainted.
            if (cabin->HasToy() && st->IsServingTrain(&train)) cabin->PaintToyBlockNow(st->NumberPara1);
        }
    }
}

void StationService::PlayEarlyAnimations(Land& land, Train& train) {
    TrainPart* head = train.Head();
    if (!head || !head->CurrTrack) return;
    // The head's own piece, then up to three ahead; every turn start walks this, so nothing is allocated.
    AutomatonSystem::PieceAhead cells[4];
    cells[0] = {head->CurrTrack->Coords, head->CurrTrack};
    // Slot 0 holds the head's piece, so the walk writes from cells + 1. The limit of 3 and the
    // array size of 4 must change together.
    const int count = 1 + AutomatonSystem::_walkTracksAhead(head->CurrTrack, head->CurrForward, 3, cells + 1);

    const int cabins = static_cast<int>(train.Parts.size());
    for (int d = 0; d < count; ++d) {
        Station* st = StationOf(land.GetBlock(cells[d].cell));
        if (!st) continue;
        // A gate ends the scan, so buildings beyond it do not start work for a train that may have
        // to wait.
        if (st->IsGate()) {
            train.ResetAnimation();
            break;
        }
        const int reach = st->GetAniTriggerGrid() + 1;
        // Cabin i is counted as i pieces behind the head, hence d + i from the building. With a
        // trigger grid of 2, reach is 3, so at d = 1 cabins 1 and 2 qualify. On the head's own
        // piece the limit is waived.
        auto inReach = [&](int i) { return d == 0 || d + i <= reach; };
        if (st->IsAssembly()) {
            if (auto* factory = ViewOf<AssemblyFactory>(*st)) factory->PlayActiveAnimation();
        } else if (st->IsManufacture()) {
            if (st->AnimTriggerByTrain) continue;
            for (int i = 1; i < cabins; ++i) {
                if (train.Parts[i]->HasToy() || !inReach(i)) continue;
                // The delay is the distance less the animation's lead: d = 2, i = 1 and a lead of
                // 0.5 give 2.5.
                if (auto* producer = ViewOf<Manufacture>(*st))
                    producer->PlayWorkAnimation(static_cast<float>(d + i) - st->GetAniDelay());
                st->AnimTriggerByTrain = &train;
                break;
            }
        } else if (st->IsWareHouse()) {
            auto* warehouse = ViewOf<Warehouse>(*st);
            if (!warehouse || warehouse->HasToy()) continue;
            for (int i = 1; i < cabins; ++i) {
                if (!train.Parts[i]->HasToy() || !inReach(i)) continue;
                warehouse->PlayBalloonAnimation(st->GetAniDelay());
                break;
            }
        } else if (IsShop(*st)) {
            for (int i = 1; i < cabins; ++i) {
                ToyPart* toy = ToyOf(*train.Parts[i]);
                if (!toy || !inReach(i) || !ShopAccepts(*st, *toy)) continue;
                if (!st->IsSubtract() && !st->AnimTriggerByTrain) {
                    // Shops count half a unit per piece, unlike producers: d = 2 and i = 1 give an
                    // arrival of 1.5, and a lead of 0.5 leaves a delay of 1.
                    const float arrival = static_cast<float>(d + i) * 0.5f;
                    const float delay = arrival - st->GetAniDelay();
                    if (auto* factory = ViewOf<Factory>(*st)) factory->PlayWorkAnimation(delay);
                    st->AnimTriggerByTrain = &train;
                    Log::Debug(Str("[StationService] early work: cabin ", i, ", reach ", reach, ", arrival ",
                                   arrival, ", lead ", st->GetAniDelay(), ", delay ", delay));
                }
                break;
            }
        }
    }
}

void StationService::CountClockTowers() {
    for (auto& [cell, block] : Land::StationBlocks) {
        Station* st = StationOf(block);
        if (!st || !st->IsClockTower()) continue;
        // Counted once per call. A period of 3 fires on the sixth call, while a period of 0 fires
        // on every call.
        st->TickCounter += 1;
        // Two turns make a block; widened so that no period can overflow the product.
        if (st->TickCounter >= 2LL * st->NumberPara1) {
            // Cleared before the trigger, so the tower starts its next period from 0.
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
        // A gate's closing depends on ServingTrain too: an open gate with no train recorded is not
        // closed here.
        if (st->ServingTrain && !HasCarOn(*st->ServingTrain, cell)) {
            if (st->IsGate()) st->SetCurrentOpenState(false);
            st->SetNoServingTrain();
        }
        if (st->AnimTriggerByTrain && !HasCarOn(*st->AnimTriggerByTrain, cell))
            st->AnimTriggerByTrain = nullptr;
    }
}

}  // namespace TamselPuzzle
