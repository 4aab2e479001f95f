// The map record: one whole map, the format of map files, story maps, cloud maps and undo steps.
//
// Members are stored by name in declaration order, so their names and order are the file format.
// The two resource tables are held by shared ownership: a record made from the live level shares
// LevelManager's own tables and follows their later changes; a record read from bytes owns new ones.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/OrderedDictionary.h"
#include "levels/save/EnvType.h"
#include "levels/save/GameSaveAttachObjectData.h"
#include "levels/save/GameSaveFactoryData.h"
#include "levels/save/GameSaveSpecialBlockData.h"
#include "levels/save/GameSaveToyStack.h"
#include "levels/save/GameSaveTrainData.h"
#include "levels/save/IntVector2.h"
#include "levels/save/SaveResType.h"
#include "levels/save/SaveSchema.h"
#include "levels/save/SaveTexture.h"
#include "world/objects/ResType.h"

namespace TamselPuzzle {

using UsableResourceTable = engine::OrderedDictionary<ResType, bool>;
using ResourceLimitTable = engine::OrderedDictionary<ResType, int>;

struct GameSaveData {
    int version = 0;
    int difficult = 2;
    bool AutomatonPassed = false;
    std::vector<IntVector2> InvisibleBlocks;
    std::optional<std::vector<IntVector2>> BlockLevel1;  // never filled; stored as absent
    std::optional<std::vector<IntVector2>> BlockLevel2;  // never filled; stored as absent
    engine::OrderedDictionary<IntVector2, int> Levels;
    std::vector<GameSaveTrainData> Trains;
    std::vector<GameSaveSpecialBlockData> SpecialBlocks;
    std::vector<GameSaveAttachObjectData> AttachObjects;
    std::vector<GameSaveFactoryData> Factories;
    std::vector<GameSaveToyStack> GoalList;
    std::vector<int> BlockTypeId;  // parallel to BlockTypeCoords; 1 = water
    std::vector<IntVector2> BlockTypeCoords;
    std::optional<SaveTexture> ScreenShot;
    std::vector<IntVector2> Blocks;
    EnvType envType = EnvType::Normal;
    std::shared_ptr<UsableResourceTable> UsableResource;
    std::shared_ptr<ResourceLimitTable> ResourceLimit;
    std::string info_title;
    std::string info_author;
    std::string info_desc;

    // Default tables: the kinds Train to Warehouse (None left out), only Track usable, no limits.
    GameSaveData();

    // Compares the tables by content, not by identity.
    bool operator==(const GameSaveData& other) const;
};

template <>
struct SaveSchema<GameSaveData> {
    static constexpr std::string_view kTypeName = "GameSaveData";
    static constexpr auto Fields() {
        using T = GameSaveData;
        return std::make_tuple(
            SaveMember("version", &T::version), SaveMember("difficult", &T::difficult),
            SaveMember("AutomatonPassed", &T::AutomatonPassed),
            SaveMember("InvisibleBlocks", &T::InvisibleBlocks), SaveMember("BlockLevel1", &T::BlockLevel1),
            SaveMember("BlockLevel2", &T::BlockLevel2), SaveMember("Levels", &T::Levels),
            SaveMember("Trains", &T::Trains), SaveMember("SpecialBlocks", &T::SpecialBlocks),
            SaveMember("AttachObjects", &T::AttachObjects), SaveMember("Factories", &T::Factories),
            SaveMember("GoalList", &T::GoalList), SaveMember("BlockTypeId", &T::BlockTypeId),
            SaveMember("BlockTypeCoords", &T::BlockTypeCoords), SaveMember("ScreenShot", &T::ScreenShot),
            SaveMember("Blocks", &T::Blocks), SaveMember("envType", &T::envType),
            SaveMember("UsableResource", &T::UsableResource), SaveMember("ResourceLimit", &T::ResourceLimit),
            SaveMember("info_title", &T::info_title), SaveMember("info_author", &T::info_author),
            SaveMember("info_desc", &T::info_desc));
    }
};

}  // namespace TamselPuzzle
