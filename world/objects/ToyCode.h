// The shape of one toy block (source shape and what the shops did to it), with its text code.
//
//   ToyCode code(ToySourceType::Prism);
//   code.Squash().SetSubtract1(1);       // in-place changes chain
//   code.GetPoolId();                    // "prism_s_101", the model id in the toy pool
//   ToyCode trial = code.TestPull();     // trial copies leave the code alone
//
// A plain value: copying is cloning. The transforms never refuse; which changes a block in the scene
// may take is decided by whoever asks for them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "world/objects/ToySourceType.h"

namespace TamselPuzzle {

// A text code whose hole digits are not digits.
class ToyCodeFormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class ToyCode {
  public:
    // Field order is the stored order of a toy block.
    ToySourceType SourceType = ToySourceType::Prism;
    bool Cut = false;
    int HeightScaled = 0;  // 0 normal, 1 squashed, 2 stretched
    bool Polished = false;
    int Subtract2 = 0;  // hole slot 2: 0 none, 1 made by an unpolished block, 2 by a polished one
    int Subtract1 = 0;  // hole slot 1, same kinds
    bool FullScaled = false;
    int Color = 0;  // index into the paint palette

    explicit ToyCode(ToySourceType type = ToySourceType::Prism) : SourceType(type) {}

    // Everything but the source type back to 0 / false.
    void Reset();
    ToyCode Clone() const { return *this; }

    std::string GetPoolId() const;
    // Parses a text code into a new code with the given colour, not scaled.
    // Throws std::out_of_range when the text is shorter than 3 characters and ToyCodeFormatError when
    // its last two characters are not digits.
    static ToyCode FromPoolId(std::string_view poolId, int color);
    // Overwrites the shape fields from a text code, keeping FullScaled and Color; same errors, and the
    // code is unchanged when one is thrown.
    void SetByPoolId(std::string_view poolId);

    // Same text code, scale mark and colour.
    bool Equal(const ToyCode& code2) const;

    bool IsPrism() const { return SourceType == ToySourceType::Prism; }
    bool IsPyramid() const { return SourceType == ToySourceType::Pyramid; }
    bool IsSquash() const { return HeightScaled == 1; }
    bool IsStretch() const { return HeightScaled == 2; }
    bool NoSubtract1() const { return Subtract1 == 0; }
    bool NoSubtract2() const { return Subtract2 == 0; }

    ToyCode& Squash();
    ToyCode& Pull();
    ToyCode& SetCut(bool enable);
    ToyCode& SetSubtract1(int shape);
    ToyCode& SetSubtract2(int shape);
    ToyCode& SetFullScale(bool enable);

    ToyCode TestSquash() const;
    ToyCode TestPull() const;
    ToyCode IfCut() const;
    ToyCode IfSubtract1(int shape) const;
    ToyCode IfSubtract2(int shape) const;
};

}  // namespace TamselPuzzle
