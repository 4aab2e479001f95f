// Arithmetic of track ends ("ports"): the six sides of a cell, numbered like the hex directions 0..5.
// % keeps the sign of the dividend, so results for negative inputs follow that rule.
#pragma once

#include <glm/vec3.hpp>

namespace TamselPuzzle {

class Port {
  public:
    static int GetOpposite(int p);
    // Mirror: 0->0, 1->5, 2->4, 3->3, 4->2, 5->1.
    static int GetReflect(int p);
    static int GetConnerOpposite(int p);
    static int GetConnerConnectRight(int p);
    static int GetConnerConnectLeft(int p);
    static int GetConnerReflect(int p);
    // Turns a port by offset steps; offset may be as low as -6.
    static int Offset(int port, int offset);
    static bool IsNeighbour(int mainPort, int neighbourPort);
    static bool CanConnect(int fromPort, int toPort);
    static bool CanConnectLeft(int fromPort, int toPort);
    static bool CanConnectRight(int fromPort, int toPort);
    // Signed.
    static int ConnectDistance(int fromPort, int toPort);
    static bool IsSameDirection(int port1, int port2);
    // The port of an angle in degrees (E at 0, NE at 60, counter-clockwise); NaN logs "wrong angle" and gives
    // 0.
    static int FromAngle(float angle);
    // The port pointing from pos1 to pos2 in the world x-z plane.
    static int RotationFrom2Pos(const glm::vec3& pos1, const glm::vec3& pos2);
};

}  // namespace TamselPuzzle
