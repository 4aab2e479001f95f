// The service library's sensitive-word harness: on its first frame it sends one sample sentence to
// the replacement and then to the check route and logs both answers.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class SensitiveExample : public engine::Component {
  public:
    static constexpr const char* kSample = "测试语句：这里有一句脏话，还有一个badword。";

    void Start() override;
};

}  // namespace TamselPuzzle
