// The toy code tables.
#include "world/objects/ToyCodeTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace TamselPuzzle {

namespace {

// Answers questions about text codes from two constant tables, one of valid codes with picture
// heights and one of replacement spellings. Validity and height share one exact-text search, so
// they can't disagree; Canonical reads only the replacements and doesn't check validity. The row
// count must match ValidCodeCount: an extra row fails to compile, and a missing one leaves a blank
// entry that an empty text would match.
constexpr std::array<ToyCodeEntry, ToyCodeTable::ValidCodeCount> kValidCodes{{
    // Plain prisms.
    {"prism_100", 60},
    {"prism_101", 58},
    {"prism_102", 58},
    {"prism_111", 58},
    {"prism_112", 58},
    {"prism_122", 58},
    {"prism_200", 60},
    {"prism_201", 58},
    {"prism_202", 58},
    {"prism_211", 58},
    {"prism_212", 58},
    {"prism_222", 58},
    // Cut prisms (a hole-less cut prism is spelt as the squashed one).
    {"prism_h_101", 30},
    {"prism_h_102", 30},
    {"prism_h_111", 30},
    {"prism_h_112", 30},
    {"prism_h_122", 30},
    {"prism_h_201", 30},
    {"prism_h_202", 30},
    {"prism_h_211", 30},
    {"prism_h_212", 30},
    {"prism_h_222", 30},
    // Cut stretched prisms.
    {"prism_ht_101", 58},
    {"prism_ht_102", 58},
    {"prism_ht_111", 58},
    {"prism_ht_112", 58},
    {"prism_ht_122", 58},
    {"prism_ht_201", 58},
    {"prism_ht_202", 58},
    {"prism_ht_211", 62},
    {"prism_ht_212", 62},
    {"prism_ht_222", 62},
    // Squashed prisms.
    {"prism_s_100", 30},
    {"prism_s_101", 30},
    {"prism_s_102", 30},
    {"prism_s_111", 28},
    {"prism_s_112", 28},
    {"prism_s_122", 28},
    {"prism_s_200", 30},
    {"prism_s_201", 30},
    {"prism_s_202", 30},
    {"prism_s_211", 28},
    {"prism_s_212", 28},
    {"prism_s_222", 28},
    // Stretched prisms.
    {"prism_t_100", 114},
    {"prism_t_101", 114},
    {"prism_t_102", 114},
    {"prism_t_111", 115},
    {"prism_t_112", 115},
    {"prism_t_122", 115},
    {"prism_t_200", 114},
    {"prism_t_201", 114},
    {"prism_t_202", 114},
    {"prism_t_211", 115},
    {"prism_t_212", 115},
    {"prism_t_222", 115},
    // Pyramids never carry holes.
    {"pyramid_100", 58},
    {"pyramid_h_100", 30},
    {"pyramid_ht_100", 58},
    {"pyramid_s_100", 30},
    {"pyramid_t_100", 115},
    {"pyramid_200", 58},
    {"pyramid_h_200", 30},
    {"pyramid_ht_200", 58},
    {"pyramid_s_200", 30},
    {"pyramid_t_200", 115},
}};

// Whole-text replacements of built codes. "prism_hs_100" has none on purpose: saved solutions rely on it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kReplacements{{
    {"prism_h_100", "prism_s_100"},
    {"prism_h_200", "prism_s_200"},
    {"prism_ht_100", "prism_100"},
    {"prism_ht_200", "prism_200"},
    {"prism_hs_200", "prism_s_200"},
}};

// Linear search on the whole text, case included. The pointer leads into the constant table, so it
// never expires; nullptr means no match.
const ToyCodeEntry* find(std::string_view poolId) {
    auto it = std::find_if(kValidCodes.begin(), kValidCodes.end(),
                           [&](const ToyCodeEntry& e) { return e.poolId == poolId; });
    return it == kValidCodes.end() ? nullptr : &*it;
}

}  // namespace

std::span<const ToyCodeEntry> ToyCodeTable::ValidCodes() {
    return kValidCodes;
}

bool ToyCodeTable::IsValid(std::string_view poolId) {
    return find(poolId) != nullptr;
}

std::optional<float> ToyCodeTable::PictureHeight(std::string_view poolId) {
    // Replacements aren't applied here: "prism_h_100" gives none, while its canonical form
    // "prism_s_100" gives 30.
    const ToyCodeEntry* e = find(poolId);
    if (!e) return std::nullopt;
    return e->pictureHeight;
}

std::string_view ToyCodeTable::Canonical(std::string_view builtId) {
    // One pass over whole texts, with no second lookup on the result: "prism_ht_200" becomes
    // "prism_200".
    for (const auto& [from, to] : kReplacements)
        if (from == builtId) return to;
    // This is the caller's own view, valid only as long as the text behind it, unlike a
    // replacement, which is a literal.
    return builtId;
}

}  // namespace TamselPuzzle
