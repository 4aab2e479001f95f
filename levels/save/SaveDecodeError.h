// The one error of decoding record bytes: damaged, truncated or foreign data, or data that does not decrypt.
#pragma once

#include <stdexcept>
#include <string>

namespace TamselPuzzle {

class SaveDecodeError : public std::runtime_error {
  public:
    explicit SaveDecodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace TamselPuzzle
