// Picture heights of the toy maker's block images.
#include "ui/ToyBlockImage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/objects/ToyCodeTable.h"

using namespace TamselPuzzle;

// Checks the height lookup for block pictures against a fixed table of ids, then against the list
// of valid toy codes.
TEST(ToyBlockImageTest, HeightsByCode) {
    const std::vector<std::pair<const char*, float>> cases = {
        {"prism_100", 60},      {"prism_200", 60},     {"prism_101", 58},     {"prism_222", 58},
        {"prism_h_101", 30},    {"prism_h_222", 30},   {"prism_ht_101", 58},  {"prism_ht_202", 58},
        {"prism_ht_211", 62},   {"prism_ht_212", 62},  {"prism_ht_222", 62},  {"prism_s_100", 30},
        {"prism_s_202", 30},    {"prism_s_111", 28},   {"prism_s_222", 28},   {"prism_t_102", 114},
        {"prism_t_200", 114},   {"prism_t_112", 115},  {"prism_t_211", 115},  {"pyramid_100", 58},
        {"pyramid_ht_200", 58}, {"pyramid_h_100", 30}, {"pyramid_s_200", 30}, {"pyramid_t_100", 115},
        {"pyramid_t_200", 115}, {"prism_hs_100", 0},   {"pyramid_101", 0},    {"", 0},
    };
    // The heights are whole numbers, so exact comparison of floats is sound here. An id without a
    // picture, such as prism_hs_100, gives 0.
    for (const auto& [id, height] : cases) EXPECT_EQ(ToyBlockImage::GetToyHeight(id), height) << id;
    // Since 0 means no picture, a valid code added without a height fails here.
    for (const auto& e : ToyCodeTable::ValidCodes())
        EXPECT_GT(ToyBlockImage::GetToyHeight(e.poolId), 0.f) << e.poolId;
}
