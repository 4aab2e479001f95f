// A lookup by a key that its table does not hold.
#pragma once

#include <stdexcept>
#include <string>

namespace TamselPuzzle {

class KeyNotFoundError : public std::out_of_range {
  public:
    explicit KeyNotFoundError(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace TamselPuzzle
