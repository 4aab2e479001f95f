// The map record's default tables and its equality.
#include "levels/save/GameSaveData.h"

#include "levels/save/SaveValueCodec.h"

namespace TamselPuzzle {

// Gives each new record its own two tables, filled with the same keys. Copying a record copies
// only the pointers, so both copies then share the tables.
GameSaveData::GameSaveData()
    : UsableResource(std::make_shared<UsableResourceTable>()),
      ResourceLimit(std::make_shared<ResourceLimitTable>()) {
    for (ResType t : AllResTypes()) {
        if (t == ResType::None) continue;
        UsableResource->Add(t, t == ResType::Track);
        ResourceLimit->Add(t, 0);
    }
}

// A defaulted comparison would compare the shared_ptr members by address.
bool GameSaveData::operator==(const GameSaveData& other) const {
    return SaveFieldsEqual(*this, other);
}

}  // namespace TamselPuzzle
