// A form sent to the web service as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace TamselPuzzle {

class BasePostForm {
  public:
    virtual ~BasePostForm() = default;
    virtual nlohmann::json ToJson() const = 0;
};

}  // namespace TamselPuzzle
