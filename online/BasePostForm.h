// The base of every request form: a form is sent as the JSON object of its public fields, those of its
// base classes first, each in declaration order.
#pragma once

#include <nlohmann/json.hpp>

namespace TamselPuzzle {

class BasePostForm {
  public:
    virtual ~BasePostForm() = default;
    virtual nlohmann::ordered_json ToJson() const = 0;
};

}  // namespace TamselPuzzle
