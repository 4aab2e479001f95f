// Cell values: hash, length, wrapping arithmetic, text form and use as a key.
#include "world/hex/HexCoordinates.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_map>

#include "engine/core/OrderedDictionary.h"

using HexMapTools::HexCoordinates;

// The expected values follow 450570244 + x + 30011 * y in 32-bit wrapping arithmetic: {1, 1} gives
// 450570244 + 1 + 30011 = 450600256.
TEST(HexCoordinates, HashMatchesStoredFormula) {
    struct Case {
        HexCoordinates c;
        std::int32_t hash;
    };
    const Case cases[] = {
        {{0, 0}, 450570244},
        {{1, 1}, 450600256},
        {{-1, 0}, 450570243},
        {{0, -1}, 450570244 - 30011},
        // Wraps in 32 bits: 450570244 + 30011 * 100000 = 3451670244 -> -843297052.
        {{0, 100000}, -843297052},
        {{INT_MAX, 0}, static_cast<std::int32_t>(0x7FFFFFFFu + 450570244u)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.c.GetHashCode(), c.hash) << c.c.ToString();
        // std::hash has to widen through uint32, so a negative hash is zero-extended: -843297052
        // becomes 3451670244, not a huge sign-extended 64-bit value.
        EXPECT_EQ(std::hash<HexCoordinates>{}(c.c),
                  static_cast<std::size_t>(static_cast<std::uint32_t>(c.hash)));
    }
}

// Z is -x - y, and the length is the largest absolute value of the three: (-4, -3) has Z 7, so its
// length is 7 although neither stored value exceeds 4.
TEST(HexCoordinates, LengthAndZ) {
    EXPECT_EQ(HexCoordinates(3, -5).Length(), 5);
    EXPECT_EQ(HexCoordinates(3, -5).Z(), 2);
    EXPECT_EQ(HexCoordinates(-4, -3).Length(), 7);
    EXPECT_EQ(HexCoordinates(2, 2).Length(), 4);
    EXPECT_EQ(HexCoordinates::Zero.Length(), 0);
}

// Overflow of plain int is undefined in C++, so the operators must wrap by themselves. INT_MAX + 1
// gives INT_MIN, and 0x40000000 * 4 is 2^32, which leaves 0.
TEST(HexCoordinates, ArithmeticWrapsWithoutOverflow) {
    const HexCoordinates a{INT_MAX, INT_MIN};
    EXPECT_EQ(a + HexCoordinates(1, -1), HexCoordinates(INT_MIN, INT_MAX));
    EXPECT_EQ(HexCoordinates(INT_MIN, 0) - HexCoordinates(1, 0), HexCoordinates(INT_MAX, 0));
    EXPECT_EQ(HexCoordinates(2, -3) * 4, HexCoordinates(8, -12));
    EXPECT_EQ(-2 * HexCoordinates(2, -3), HexCoordinates(-4, 6));
    EXPECT_EQ(HexCoordinates(0x40000000, 1) * 4, HexCoordinates(0, 4));
    EXPECT_NE(HexCoordinates(1, 2), HexCoordinates(2, 1));
}

// The labels do not match the accessors: the stored y (-5) is printed under Z, and the derived Z()
// (2) under Y.
TEST(HexCoordinates, ToStringListsXThenYThenZ) {
    EXPECT_EQ(HexCoordinates(3, -5).ToString(), "[X: 3; Z: -5; Y: 2]");
}

TEST(HexCoordinates, KeysHashedContainers) {
    std::unordered_map<HexCoordinates, int> m;
    engine::OrderedDictionary<HexCoordinates, int> d;
    for (int i = -5; i <= 5; ++i) {
        m[{i, -i}] = i;
        d.Add({i, -i}, i);
    }
    EXPECT_EQ(m.at({2, -2}), 2);
    EXPECT_EQ(d.At({-3, 3}), -3);
    // The loop starts at i = -5, so the first key added is (-5, 5).
    EXPECT_EQ(d.Keys().front(), HexCoordinates(-5, 5));
}
