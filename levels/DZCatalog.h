// The view categories the UI layer files its views under.
#pragma once

#include <string_view>

namespace TamselPuzzle {

class DZCatalog {
  public:
    static constexpr std::string_view General = "General";
    static constexpr std::string_view Custom = "Custom";
};

}  // namespace TamselPuzzle
