// The developer scene "Service Examples" (--scene "Service Examples"): the service library's map
// and sensitive-word harnesses against the configured service, with the stored login token.
#pragma once

namespace TamselPuzzle {

class ServiceExampleScene {
  public:
    static constexpr const char* kSceneName = "Service Examples";
    static void Register();
    static void Build();
};

}  // namespace TamselPuzzle
