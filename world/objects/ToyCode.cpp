// The shape of one toy block and its text code.
#include "world/objects/ToyCode.h"

#include <algorithm>

#include "world/objects/ToyCodeTable.h"

namespace TamselPuzzle {

// Assigns a fresh code built from the source type, so the colour and scale mark are cleared too,
// and a field added later resets to its default.
void ToyCode::Reset() {
    *this = ToyCode(SourceType);
}

// Writes source, cut and height letters, polish digit and hole digits in that order. A cut,
// squashed, polished prism without holes builds "prism_hs_200", which Canonical then maps to the
// final id.
std::string ToyCode::GetPoolId() const {
    std::string id = IsPrism() ? "prism" : "pyramid";
    id += '_';
    if (Cut) id += 'h';
    bool heightLetter = true;
    if (HeightScaled == 1)
        id += 's';
    else if (HeightScaled == 2)
        id += 't';
    else
        heightLetter = false;
    // The second underscore closes the letter group, so it is left out when there are no letters,
    // as in "prism_100".
    if (Cut || heightLetter) id += '_';
    id += Polished ? '2' : '1';
    // Smaller digit first, so the slot a hole sits in is not part of the block's identity.
    id += std::to_string(std::min(Subtract2, Subtract1));
    id += std::to_string(std::max(Subtract2, Subtract1));
    return std::string(ToyCodeTable::Canonical(id));
}

ToyCode ToyCode::FromPoolId(std::string_view poolId, int color) {
    ToyCode code;
    code.SetByPoolId(poolId);
    code.Color = color;
    return code;
}

void ToyCode::SetByPoolId(std::string_view poolId) {
    const std::size_t n = poolId.size();
    // The last three characters are read by position: the polish digit, then the two hole digits.
    if (n < 3) throw std::out_of_range("toy code '" + std::string(poolId) + "' is too short");
    auto digit = [&](char c) {
        if (c < '0' || c > '9')
            throw ToyCodeFormatError("toy code '" + std::string(poolId) +
                                     "' does not end in two hole digits");
        return c - '0';
    };
    // Parse everything before touching the fields, so a bad code changes nothing.
    const int subtract2 = digit(poolId[n - 2]);
    const int subtract1 = digit(poolId[n - 1]);
    SourceType = poolId.starts_with("prism") ? ToySourceType::Prism : ToySourceType::Pyramid;
    Cut = poolId.find("_h") != std::string_view::npos;
    // The height letter is the one right before an underscore: "prism_ht_100" contains "t_". The
    // words "prism_" and "pyramid_" contain neither pattern, so "prism_100" gives 0.
    if (poolId.find("t_") != std::string_view::npos)
        HeightScaled = 2;
    else if (poolId.find("s_") != std::string_view::npos)
        HeightScaled = 1;
    else
        HeightScaled = 0;
    Polished = poolId[n - 3] == '2';
    Subtract2 = subtract2;
    Subtract1 = subtract1;
}

bool ToyCode::Equal(const ToyCode& code2) const {
    // Comparing ids makes swapped hole slots equal: slots 1 and 2 or 2 and 1 both write "12".
    return FullScaled == code2.FullScaled && Color == code2.Color && GetPoolId() == code2.GetPoolId();
}

ToyCode& ToyCode::Squash() {
    // One step down: stretched becomes normal, normal becomes squashed, and squashed stays.
    if (HeightScaled == 0)
        HeightScaled = 1;
    else if (HeightScaled == 2)
        HeightScaled = 0;
    return *this;
}

ToyCode& ToyCode::Pull() {
    // Pulling a hole-less cut prism makes it whole again instead of stretching it.
    if (IsPrism() && Cut && NoSubtract1() && NoSubtract2() && HeightScaled == 0) {
        Cut = false;
        return *this;
    }
    // One step up, the reverse of Squash; a stretched block stays stretched.
    if (HeightScaled == 0)
        HeightScaled = 2;
    else if (HeightScaled == 1)
        HeightScaled = 0;
    return *this;
}

ToyCode& ToyCode::SetCut(bool enable) {
    Cut = enable;
    // A squashed prism without holes returns to normal height here, while one with a hole keeps
    // its squash.
    if (IsPrism() && HeightScaled == 1 && NoSubtract1() && NoSubtract2()) HeightScaled = 0;
    return *this;
}

ToyCode& ToyCode::SetSubtract1(int shape) {
    Subtract1 = shape;
    return *this;
}

ToyCode& ToyCode::SetSubtract2(int shape) {
    Subtract2 = shape;
    return *this;
}

ToyCode& ToyCode::SetFullScale(bool enable) {
    FullScaled = enable;
    return *this;
}

ToyCode ToyCode::TestSquash() const {
    // The change is made on a copy, so this code keeps its shape.
    return Clone().Squash();
}
ToyCode ToyCode::TestPull() const {
    return Clone().Pull();
}
ToyCode ToyCode::IfCut() const {
    return Clone().SetCut(true);
}
ToyCode ToyCode::IfSubtract1(int shape) const {
    return Clone().SetSubtract1(shape);
}
ToyCode ToyCode::IfSubtract2(int shape) const {
    return Clone().SetSubtract2(shape);
}

}  // namespace TamselPuzzle
