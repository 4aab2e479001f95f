// An argument outside the values its operation accepts; names the parameter.
#pragma once

#include <stdexcept>
#include <string>

namespace TamselPuzzle {

class ArgumentOutOfRangeError : public std::out_of_range {
  public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& detail)
        : std::out_of_range(paramName.empty() ? detail : paramName + ": " + detail),
          paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

  private:
    std::string paramName_;
};

}  // namespace TamselPuzzle
