// Small helpers for angles, map file names and texts shown in the map screens.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace TamselPuzzle {

class Utils {
  public:
    // Degrees of the direction from fromPos to toPos in the world x-z plane, rounded to whole degrees
    // (halves to even).
    static float GetAngleFrom2Pos(const glm::vec3& fromPos, const glm::vec3& toPos);
    static float DirectionToDegree(int dir);
    // context_yyyyMMddHHmmssfff_<32 lower-case hex digits of a new random GUID>.
    static std::string GenerateFileName(const std::string& context);
    // "m:ss", e.g. 125 -> "2:05", 3600 -> "60:00".
    static std::string GetPlayTimeString(int sec);
    // The title itself unless it is empty or only white space; then the localised placeholder title.
    static std::string AvoidEmptyMapTitle(std::string_view s);
    static std::string AvoidEmptyMapTitle(const char* s) { return AvoidEmptyMapTitle(_view(s)); }
    // The same for a map description.
    static std::string AvoidEmptyMapDesc(std::string_view s);
    static std::string AvoidEmptyMapDesc(const char* s) { return AvoidEmptyMapDesc(_view(s)); }

  private:
    // A null text counts as blank.
    static std::string_view _view(const char* s) { return s ? std::string_view(s) : std::string_view(); }
};

}  // namespace TamselPuzzle
