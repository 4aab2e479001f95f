// Arithmetic of track ends ("ports").
#include "world/Port.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "world/Utils.h"

namespace TamselPuzzle {
namespace {

// Wrapping add, so out-of-range ports never hit signed overflow.
int Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The addition comes before the remainder, so a down to -b still lands in 0..5; below that the
// result goes negative, as in Mod6(-5, 3) = -2.
int Mod6(int a, int b) {
    return Add(a, b) % 6;
}

}  // namespace

int Port::GetOpposite(int p) {
    return Mod6(p, 3);
}
// Reducing p first keeps the negation within -5..5, so even the smallest int can be negated. Port
// 0 gives 6 % 6 = 0.
int Port::GetReflect(int p) {
    return Mod6(6, -(p % 6));
}
int Port::GetConnerOpposite(int p) {
    return Mod6(p, 2);
}
int Port::GetConnerConnectRight(int p) {
    return Mod6(p, 2);
}
int Port::GetConnerConnectLeft(int p) {
    return Mod6(p, 4);
}
int Port::GetConnerReflect(int p) {
    return Mod6(p, 4);
}
// The extra 6 keeps backward turns in range: port 1 with offset -2 gives (-1 + 6) % 6 = 5.
int Port::Offset(int port, int offset) {
    return Mod6(Add(port, offset), 6);
}

// Only mainPort wraps, so neighbourPort must already be in 0..5. For mainPort 5 the matches are 0
// and 4.
bool Port::IsNeighbour(int mainPort, int neighbourPort) {
    return neighbourPort == Mod6(mainPort, 1) || neighbourPort == Mod6(mainPort, 5);
}

// Ends join when two to four steps apart: toPort 0 accepts 2, 3 and 4, but not itself or the
// adjacent 1 and 5.
bool Port::CanConnect(int fromPort, int toPort) {
    return fromPort == Mod6(toPort, 2) || fromPort == Mod6(toPort, 3) || fromPort == Mod6(toPort, 4);
}

bool Port::CanConnectLeft(int fromPort, int toPort) {
    return fromPort == Mod6(toPort, 2);
}
bool Port::CanConnectRight(int fromPort, int toPort) {
    return fromPort == Mod6(toPort, 4);
}
int Port::ConnectDistance(int fromPort, int toPort) {
    return fromPort % 6 - Mod6(toPort, 3);
}

bool Port::IsSameDirection(int port1, int port2) {
    return port1 == port2 || Mod6(port1, 3) == port2 % 6;
}

// Expects -180 to 180 degrees. Sectors include their lower bound, so 30 gives port 0; port 4
// straddles the 180 seam and needs the "or".
int Port::FromAngle(float angle) {
    if (angle >= 30.0f && angle < 90.0f) return 0;
    if (angle >= -30.0f && angle < 30.0f) return 1;
    if (angle >= -90.0f && angle < -30.0f) return 2;
    if (angle >= -150.0f && angle < -90.0f) return 3;
    if (angle >= 150.0f || angle < -150.0f) return 4;
    if (angle >= 90.0f && angle < 150.0f) return 5;
    engine::Log::Error("wrong angle");
    return 0;
}

int Port::RotationFrom2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    return FromAngle(Utils::GetAngleFrom2Pos(pos1, pos2));
}

}  // namespace TamselPuzzle
