// Builds an OpenGL program from a vertex and a fragment shader's source (needs a current context).
//
//   std::string log;
//   unsigned program = GlProgram::Build(vertexSource, fragmentSource, log);   // 0: see log
#pragma once

#include <string>

namespace engine {

class GlProgram {
  public:
    // The linked program; 0 with the compiler's or linker's message in `log` when it does not build.
    static unsigned Build(const char* vertexSource, const char* fragmentSource, std::string& log);
};

}  // namespace engine
