// The toy code tables: the valid text codes (one toy model and one toy maker picture each, with the
// picture's height) and the whole-code replacements applied when a code is written as text.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace TamselPuzzle {

struct ToyCodeEntry {
    std::string_view poolId;
    float pictureHeight = 0.f;  // height of the block's picture in the toy maker
};

class ToyCodeTable {
  public:
    static constexpr int ValidCodeCount = 66;

    // Every valid text code, prisms first, in the table's fixed order.
    static std::span<const ToyCodeEntry> ValidCodes();
    static bool IsValid(std::string_view poolId);
    // The picture height of a valid code; none for any other text.
    static std::optional<float> PictureHeight(std::string_view poolId);
    // The canonical spelling of a freshly built code: the replacement when the whole text has one,
    // otherwise the text itself.
    static std::string_view Canonical(std::string_view builtId);
};

}  // namespace TamselPuzzle
