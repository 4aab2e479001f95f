// A cell address on the hex map: axial (x, y) with z = -x - y. Dependency-free so any layer can include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace HexMapTools {

// Holds a cell as two axial numbers and derives the third, so the three always sum to zero in
// wrapping 32-bit arithmetic. The public operators go through Add, Subtract and Scale to private
// helpers that compute in unsigned, which keeps overflow defined and usable in constant
// expressions. Equality and the hash both rest on x and y alone, so equal cells hash alike, as
// hashed containers require.
struct HexCoordinates {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr HexCoordinates() = default;
    constexpr HexCoordinates(std::int32_t axialX, std::int32_t axialY) : x(axialX), y(axialY) {}

    static const HexCoordinates Zero;

    constexpr std::int32_t X() const { return x; }
    constexpr std::int32_t Y() const { return y; }
    constexpr std::int32_t Z() const { return _sub(_neg(x), y); }

    // Distance from (0, 0).
    constexpr std::int32_t Length() const {
        // Widened so the absolute values and the sum cannot overflow.
        const std::int64_t ax = x < 0 ? -std::int64_t{x} : std::int64_t{x};
        const std::int64_t ay = y < 0 ? -std::int64_t{y} : std::int64_t{y};
        // This is -z, whose absolute value equals that of z. For (2, -3) the sum is 2 + 3 + 1 = 6,
        // and half of it is the distance 3.
        const std::int64_t s = std::int64_t{x} + std::int64_t{y};
        const std::int64_t as = s < 0 ? -s : s;
        return static_cast<std::int32_t>((ax + ay + as) / 2);
    }

    constexpr bool Equals(const HexCoordinates& o) const { return x == o.x && y == o.y; }
    constexpr bool operator==(const HexCoordinates& o) const { return Equals(o); }
    constexpr bool operator!=(const HexCoordinates& o) const { return !Equals(o); }

    // Stored maps and registries rely on this exact value.
    constexpr std::int32_t GetHashCode() const {
        // Unsigned arithmetic lets large or negative coordinates wrap instead of overflowing: (1,
        // 2) gives 1 + 60022 + 450570244 = 450630267.
        const std::uint32_t h =
            static_cast<std::uint32_t>(x) + 30011u * static_cast<std::uint32_t>(y) + 450570244u;
        return static_cast<std::int32_t>(h);
    }

    // All arithmetic wraps in 32 bits.
    static constexpr HexCoordinates Add(const HexCoordinates& a, const HexCoordinates& b) {
        return {_add(a.x, b.x), _add(a.y, b.y)};
    }
    static constexpr HexCoordinates Subtract(const HexCoordinates& a, const HexCoordinates& b) {
        return {_sub(a.x, b.x), _sub(a.y, b.y)};
    }
    static constexpr HexCoordinates Scale(const HexCoordinates& a, std::int32_t k) {
        return {_mul(a.x, k), _mul(a.y, k)};
    }

    friend constexpr HexCoordinates operator+(const HexCoordinates& a, const HexCoordinates& b) {
        return Add(a, b);
    }
    friend constexpr HexCoordinates operator-(const HexCoordinates& a, const HexCoordinates& b) {
        return Subtract(a, b);
    }
    friend constexpr HexCoordinates operator*(const HexCoordinates& a, std::int32_t k) { return Scale(a, k); }
    friend constexpr HexCoordinates operator*(std::int32_t k, const HexCoordinates& a) { return Scale(a, k); }

    // "[X: x; Z: y; Y: -x-y]": the map loader's log lines use this form.
    std::string ToString() const {
        // The stored y is printed under Z and the derived value under Y: (2, -3) gives "[X: 2; Z:
        // -3; Y: 1]".
        return "[X: " + std::to_string(x) + "; Z: " + std::to_string(y) + "; Y: " + std::to_string(Z()) + "]";
    }

  private:
    static constexpr std::int32_t _add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t _sub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    // The low 32 bits of a product are the same for signed and unsigned factors, so -1 times 3
    // still gives -3.
    static constexpr std::int32_t _mul(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t _neg(std::int32_t a) { return _sub(0, a); }
};

// Defined outside the class because the type is incomplete inside its own body; inline allows the
// header in several source files.
inline constexpr HexCoordinates HexCoordinates::Zero{0, 0};

}  // namespace HexMapTools

template <>
struct std::hash<HexMapTools::HexCoordinates> {
    std::size_t operator()(const HexMapTools::HexCoordinates& c) const noexcept {
        // Going through uint32 stops a negative hash from being sign-extended in a 64-bit size_t:
        // -1 becomes 4294967295.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(c.GetHashCode()));
    }
};
