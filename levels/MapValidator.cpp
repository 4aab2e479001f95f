// The whole-record check of a map before it is read into the scene.
#include "levels/MapValidator.h"

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene3d/Pools.h"
#include "levels/save/GameSaveDef.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/objects/Def.h"
#include "world/objects/Station.h"
#include "world/objects/ToyCode.h"
#include "world/objects/ToyCodeTable.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {

namespace {

using engine::Str;

std::string CellText(const IntVector2& c) {
    return Str("(", c.x, ", ", c.y, ")");
}

// Where an entry sits, spelled out only when it is at fault.
struct Where {
    // Only pointers and indices are held, so building one for each entry costs no text. The names
    // must outlive it, which string literals do.
    const char* list;
    std::size_t i;
    const char* sub = nullptr;
    std::size_t k = 0;
};
std::ostream& operator<<(std::ostream& os, const Where& w) {
    os << w.list << "[" << w.i << "]";
    // The inner part appears only when sub is set: Trains[2] for a whole entry,
    // Trains[2].PartsCoords[0] for one car of it.
    if (w.sub) os << "." << w.sub << "[" << w.k << "]";
    return os;
}

bool InRange(long long v, long long lo, long long hi) {
    // Both ends are included, and long long takes the int values of the record without narrowing.
    return v >= lo && v <= hi;
}

std::optional<StationType> BuildingKind(const std::string& id) {
    try {
        // The lookup reports an unknown id by throwing; here that becomes an empty result, so a
        // bad id is an ordinary fault of the record.
        return Station::_getTypeIdFromString(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsTrackShape(const std::string& id) {
    // The valid ids are taken from the track shapes themselves, so this check follows TypeCount
    // and the shapes when they change.
    for (int t = 0; t < TrackObject::TypeCount; ++t)
        if (id == TrackObject::Shape(static_cast<TrackType>(t)).poolId) return true;
    return false;
}

// Collects the first fault; later checks are skipped once one is found.
class Checker {
  public:
    // The record is held by reference and must outlive the checker. The land may be null; then
    // only the record's own blocks count.
    Checker(const GameSaveData& record, const Land* land) : r_(record), land_(land) {}

    MapCheckResult Run() {
        // Blocks runs first because it fills blocks_, which the later block lookups rely on. The
        // remaining checks each run only while no fault is known.
        Blocks();
        if (!fault_.empty()) return MapCheckResult::Refused(fault_);
        BlockLists();
        if (fault_.empty()) SpecialBlocks();
        if (fault_.empty()) AttachObjects();
        if (fault_.empty()) Factories();
        if (fault_.empty()) Trains();
        if (fault_.empty()) Goals();
        if (fault_.empty()) Tables();
        return fault_.empty() ? MapCheckResult::Fine() : MapCheckResult::Refused(fault_);
    }

  private:
    bool Fail(std::string why) {
        // The first fault is kept and later ones are dropped. The constant false lets a bool check
        // return the call directly, while the void checks discard it with a cast.
        if (fault_.empty()) fault_ = std::move(why);
        return false;
    }
    bool Count(const char* list, std::size_t n, std::size_t cap) {
        // Callers test the size before they walk a list, so an oversized one is refused without
        // looking at its entries.
        if (n <= cap) return true;
        return Fail(Str(list, ": ", n, " entries, at most ", cap, " allowed"));
    }
    bool Cell(const Where& where, const IntVector2& c) {
        if (MapValidator::IsInField(c)) return true;
        return Fail(Str(where, ": cell ", CellText(c), " is outside the field of ", MapValidator::FieldRings,
                        " rings"));
    }
    bool HasBlock(const IntVector2& c) const {
        // A block counts when the record brings it or when the given land already has it, so a
        // record can refer to blocks that are standing.
        if (blocks_.count(c)) return true;
        return land_ && land_->GetBlock({c.x, c.y}) != nullptr;
    }
    bool CellWithBlock(const Where& where, const IntVector2& c) {
        // The field test comes first, so a cell far outside is reported as such and not as a
        // missing block.
        if (!Cell(where, c)) return false;
        if (HasBlock(c)) return true;
        return Fail(Str(where, ": no block at ", CellText(c)));
    }
    bool Direction(const Where& where, int dir, int lo, int hi) {
        if (InRange(dir, lo, hi)) return true;
        return Fail(Str(where, ": direction ", dir, " is not in ", lo, "..", hi));
    }

    void Blocks() {
        if (!Count("Blocks", r_.Blocks.size(), MapValidator::FieldCellCount)) return;
        for (std::size_t i = 0; i < r_.Blocks.size(); ++i) {
            if (!Cell(Where{"Blocks", i}, r_.Blocks[i])) return;
            // A cell listed twice is no fault, as the set absorbs it, but both entries count
            // toward the size limit.
            blocks_.insert(r_.Blocks[i]);
        }
    }

    void BlockLists() {
        const std::size_t cap = MapValidator::FieldCellCount;
        if (!Count("Levels", r_.Levels.size(), cap)) return;
        std::size_t i = 0;
        for (const auto& [cell, level] : r_.Levels) {
            // Levels is walked as pairs without an index, so i is counted by hand to name the
            // entry in the message.
            const Where where{"Levels", i++};
            if (!CellWithBlock(where, cell)) return;
            if (!InRange(level, 0, MapValidator::MaxLevel))
                return void(Fail(Str(where, ": level ", level, " is not in 0..", MapValidator::MaxLevel)));
        }
        if (!Count("InvisibleBlocks", r_.InvisibleBlocks.size(), cap)) return;
        for (i = 0; i < r_.InvisibleBlocks.size(); ++i)
            if (!CellWithBlock(Where{"InvisibleBlocks", i}, r_.InvisibleBlocks[i])) return;
        // The two lists are parallel, one id for each cell. With equal lengths assured, the size
        // check on the cells covers the ids too.
        if (r_.BlockTypeCoords.size() != r_.BlockTypeId.size())
            return void(Fail(Str("BlockTypeCoords has ", r_.BlockTypeCoords.size(),
                                 " entries but BlockTypeId ", r_.BlockTypeId.size())));
        if (!Count("BlockTypeCoords", r_.BlockTypeCoords.size(), cap)) return;
        for (i = 0; i < r_.BlockTypeCoords.size(); ++i)
            if (!CellWithBlock(Where{"BlockTypeCoords", i}, r_.BlockTypeCoords[i])) return;
    }

    void SpecialBlocks() {
        // The limit is twice the field because a cell may hold one movable and one trigger entry.
        if (!Count("SpecialBlocks", r_.SpecialBlocks.size(), 2 * MapValidator::FieldCellCount)) return;
        std::unordered_set<IntVector2> movable, triggers;
        for (std::size_t i = 0; i < r_.SpecialBlocks.size(); ++i) {
            const auto& e = r_.SpecialBlocks[i];
            const Where where{"SpecialBlocks", i};
            // Only the field is checked here, not the block: an entry over a cell without a block
            // is no fault, and SetLevelFlagWithLevelData skips such cells.
            if (!Cell(where, e.Coords)) return;
            const bool isTrigger = e.Type && *e.Type == "trigger";
            if (!isTrigger && !(e.Type && *e.Type == "movable"))
                return void(
                    Fail(Str(where, ": kind '", e.Type.value_or("<none>"), "' is not movable or trigger")));
            if (!InRange(e.Group, 1, MapValidator::GroupCount))
                return void(
                    Fail(Str(where, ": group ", e.Group, " is not in 1..", MapValidator::GroupCount)));
            // Property is checked for triggers only; on a movable entry its value is ignored.
            if (isTrigger && !InRange(e.Property, 1, 3))
                return void(Fail(Str(where, ": turn step ", e.Property, " is not in 1..3")));
            // Duplicates are judged within each kind. A movable and a trigger may share a cell,
            // but two triggers may not. The type is known to be present here, as the kind test
            // above has passed.
            if (!(isTrigger ? triggers : movable).insert(e.Coords).second)
                return void(Fail(Str(where, ": a second ", *e.Type, " at ", CellText(e.Coords))));
        }
    }

    void AttachObjects() {
        if (!Count("AttachObjects", r_.AttachObjects.size(), MapValidator::FieldCellCount)) return;
        // The models must be registered before Pools::HasModel is asked below, or a known village
        // or creature could be refused.
        WorldModels::RegisterAll();
        std::unordered_set<IntVector2> cells;
        for (std::size_t i = 0; i < r_.AttachObjects.size(); ++i) {
            const auto& e = r_.AttachObjects[i];
            const Where where{"AttachObjects", i};
            if (!Cell(where, e.Coords)) return;
            // The placeholder stands in for a missing value, so it fails the comparisons below and
            // also gives the message something to print.
            const std::string kind = e.ObjectType.value_or("<none>");
            const std::string id = e.ObjectID.value_or("<none>");
            if (kind == GameSaveDef::AttachObjectTrack) {
                if (!IsTrackShape(id)) return void(Fail(Str(where, ": '", id, "' is not a track shape")));
                if (!Direction(where, e.Direction, 0, 5)) return;
            } else if (kind == GameSaveDef::AttachObjectVillage ||
                       kind == GameSaveDef::AttachObjectCreature) {
                const std::string pool(kind);
                // The id itself is tested for presence too, so the placeholder text is never
                // looked up as a model name.
                if (!e.ObjectID || !engine::Pools::HasModel(pool, id))
                    return void(Fail(Str(where, ": '", id, "' is not a ", kind, " model")));
                // Villages and creatures may also have negative directions down to -5, unlike
                // tracks, which must be in 0..5.
                if (!Direction(where, e.Direction, -5, 5)) return;
            } else {
                return void(Fail(Str(where, ": kind '", kind, "' is not Route, Village or Creature")));
            }
            // One set serves all three kinds, so a track and a village on the same cell are a
            // fault as well.
            if (!cells.insert(e.Coords).second)
                return void(Fail(Str(where, ": a second object on the block at ", CellText(e.Coords))));
        }
    }

    void Factories() {
        if (!Count("Factories", r_.Factories.size(), MapValidator::FieldCellCount)) return;
        std::unordered_set<IntVector2> cells;
        for (std::size_t i = 0; i < r_.Factories.size(); ++i) {
            const auto& e = r_.Factories[i];
            const Where where{"Factories", i};
            if (!Cell(where, e.Coords)) return;
            const std::string id = e.ID.value_or("<none>");
            // A missing id and an unknown one both end without a kind and are refused by the same
            // message.
            const auto kind = e.ID ? BuildingKind(id) : std::nullopt;
            if (!kind) return void(Fail(Str(where, ": '", id, "' is not a building")));
            // The catalog follows from the id, so the stored type is redundant and has to agree
            // with it.
            const std::string& catalog = Station::_getCatalogFromTypeId(*kind);
            if (!e.Type || *e.Type != catalog)
                return void(Fail(Str(where, ": building '", id, "' belongs to '", catalog, "', not '",
                                     e.Type.value_or("<none>"), "'")));
            if (!Direction(where, e.Direction, -5, 5)) return;
            // What NumberPara1 means depends on the building, so its range does too; for the other
            // kinds it is not checked. Colour groups count from 0 here, whereas the groups of
            // SpecialBlocks count from 1.
            if ((*kind == StationType::Gate || *kind == StationType::Portal) &&
                !InRange(e.NumberPara1, 0, MapValidator::GroupCount - 1))
                return void(Fail(Str(where, ": colour group ", e.NumberPara1, " is not in 0..",
                                     MapValidator::GroupCount - 1)));
            if (*kind == StationType::Paint && !InRange(e.NumberPara1, 0, MapValidator::PaintColorCount - 1))
                return void(Fail(Str(where, ": paint colour ", e.NumberPara1, " is not in 0..",
                                     MapValidator::PaintColorCount - 1)));
            if (*kind == StationType::ClockTower &&
                !InRange(e.NumberPara1, 0, MapValidator::MaxClockTowerPeriod))
                return void(Fail(Str(where, ": clock-tower period ", e.NumberPara1, " is not in 0..",
                                     MapValidator::MaxClockTowerPeriod)));
            if (!cells.insert(e.Coords).second)
                return void(Fail(Str(where, ": a second building at ", CellText(e.Coords))));
        }
    }

    void Trains() {
        const std::size_t cap = MapValidator::FieldCellCount;
        if (!Count("Trains", r_.Trains.size(), cap)) return;
        std::size_t cars = 0;
        for (std::size_t i = 0; i < r_.Trains.size(); ++i) {
            const auto& t = r_.Trains[i];
            const Where where{"Trains", i};
            // A train is stored as three parallel lists with one element for each car. Equal
            // lengths are needed before the loop below uses k on both the cells and the ids.
            if (t.PartsID.size() != t.PartsCoords.size() || t.PartsDirection.size() != t.PartsCoords.size())
                return void(Fail(Str(where, ": ", t.PartsCoords.size(), " cells, ", t.PartsID.size(),
                                     " ids and ", t.PartsDirection.size(), " directions")));
            if (t.PartsCoords.empty()) return void(Fail(Str(where, ": a train without cars")));
            cars += t.PartsCoords.size();
            // The sum over all trains so far is limited, not each train alone, so many trains of
            // modest length cannot exceed the field's cell count together.
            if (!Count("train cars", cars, cap)) return;
            for (std::size_t k = 0; k < t.PartsCoords.size(); ++k) {
                if (!Cell(Where{"Trains", i, "PartsCoords", k}, t.PartsCoords[k])) return;
                // Each car must be a head or a cabin; where the head stands in the train is not
                // checked.
                if (t.PartsID[k] != Def::TrainHeadPoolID && t.PartsID[k] != Def::TrainCabinPoolID)
                    return void(Fail(Str(where, ".PartsID[", k, "]: '", t.PartsID[k], "' is not a car")));
            }
        }
    }

    void Goals() {
        if (r_.GoalList.size() > static_cast<std::size_t>(MapValidator::MaxGoals))
            return void(
                Fail(Str("GoalList: ", r_.GoalList.size(), " goals, at most ", MapValidator::MaxGoals)));
        for (std::size_t i = 0; i < r_.GoalList.size(); ++i) {
            const auto& g = r_.GoalList[i];
            const Where where{"GoalList", i};
            if (g.StackList.size() > static_cast<std::size_t>(MapValidator::MaxBlocksPerGoal))
                return void(Fail(Str(where, ": ", g.StackList.size(), " blocks, at most ",
                                     MapValidator::MaxBlocksPerGoal)));
            // A count of 0 is accepted, and so is a goal with an empty StackList.
            if (!InRange(g.Number, 0, MapValidator::MaxGoalNumber))
                return void(
                    Fail(Str(where, ": count ", g.Number, " is not in 0..", MapValidator::MaxGoalNumber)));
            for (std::size_t k = 0; k < g.StackList.size(); ++k) {
                const auto& c = g.StackList[k];
                const Where block{"GoalList", i, "StackList", k};
                // The raw numbers are checked before a ToyCode is built from them, so the code
                // below only sees values within these ranges.
                if (!InRange(c.SourceType, 0, 1) || !InRange(c.HeightScaled, 0, 2) ||
                    !InRange(c.Subtract1, 0, 2) || !InRange(c.Subtract2, 0, 2))
                    return void(Fail(Str(block, ": not a toy block")));
                if (!InRange(c.Color, 0, MapValidator::PaintColorCount - 1))
                    return void(Fail(Str(block, ": colour ", c.Color, " is not in 0..",
                                         MapValidator::PaintColorCount - 1)));
                // Fields that are valid one by one can still make an impossible toy. The code is
                // therefore assembled, turned into its pool id and looked up in the table. Colour
                // is not set on it and has its own check above.
                ToyCode code(c.SourceType ? ToySourceType::Pyramid : ToySourceType::Prism);
                code.Cut = c.Cut;
                code.HeightScaled = c.HeightScaled;
                code.Polished = c.Polished;
                code.Subtract1 = c.Subtract1;
                code.Subtract2 = c.Subtract2;
                const std::string text = code.GetPoolId();
                if (!ToyCodeTable::IsValid(text))
                    return void(Fail(Str(block, ": '", text, "' is not a valid toy")));
            }
        }
    }

    void Tables() {
        // A stored enum can hold a number outside its named values, so it is compared as an int.
        const int env = static_cast<int>(r_.envType);
        if (!InRange(env, 0, 2)) return void(Fail(Str("envType ", env, " is not a weather")));
        if (!r_.ResourceLimit) return;
        for (const auto& [kind, limit] : *r_.ResourceLimit) {
            // The kind is tested before its limit, because the message about a bad limit asks for
            // the kind's name.
            if (static_cast<int>(kind) < 0 || static_cast<int>(kind) >= ResTypeCount)
                return void(Fail(Str("ResourceLimit: unknown kind ", static_cast<int>(kind))));
            // A limit of 0 is accepted and means unlimited.
            if (!InRange(limit, 0, MapValidator::MaxResourceLimit))
                return void(Fail(Str("ResourceLimit[", ResTypeName(kind), "]: ", limit, " is not in 0..",
                                     MapValidator::MaxResourceLimit)));
        }
        if (!r_.UsableResource) return;
        for (const auto& [kind, usable] : *r_.UsableResource) {
            (void)usable;
            if (static_cast<int>(kind) < 0 || static_cast<int>(kind) >= ResTypeCount)
                return void(Fail(Str("UsableResource: unknown kind ", static_cast<int>(kind))));
        }
    }

    const GameSaveData& r_;
    const Land* land_;
    std::unordered_set<IntVector2> blocks_;
    // An empty text means that no fault has been found.
    std::string fault_;
};

}  // namespace

bool MapValidator::IsInField(const IntVector2& cell) {
    // The third cube coordinate follows from x + y + z = 0. It is computed in long long, so
    // extreme int coordinates from a record do not overflow.
    const long long x = cell.x, y = cell.y, z = -x - y;
    // In cube coordinates half the sum of the absolute values is the ring distance from the
    // centre. Cell (3, -1) has z = -2, and (3 + 1 + 2) / 2 = 3.
    const long long distance = (std::llabs(x) + std::llabs(y) + std::llabs(z)) / 2;
    // The centre is ring 0, so the last ring inside the field is FieldRings - 1.
    return distance < FieldRings;
}

MapCheckResult MapValidator::Validate(const GameSaveData& record, const Land* land) {
    // Each call makes its own Checker, so blocks and faults from one record never affect the next.
    return Checker(record, land).Run();
}

}  // namespace TamselPuzzle
