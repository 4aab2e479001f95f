// Compiling and linking shader programs.
#include "engine/backend/GlProgram.h"

#include <GL/glew.h>

namespace engine {
namespace {
// Compiles the two stages one after the other and links them, passing 0 along as the sign of
// failure. The first stage that fails writes the log and ends the build, so the message is about
// the earliest error. Messages are cut to 1023 characters by the fixed buffer.
GLuint Compile(GLenum kind, const char* source, std::string& log) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log = buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

unsigned GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& log) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    // After a vertex failure the fragment shader is not compiled, which keeps its message from
    // replacing the first one in the log.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, log) : 0;
    GLuint program = 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buf[1024] = {};
            glGetProgramInfoLog(program, sizeof buf, nullptr, buf);
            log = buf;
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Once attached, a shader marked for deletion lives on until its program goes, so this is
    // right after a good link as well as a failed one.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return program;
}

}  // namespace engine
