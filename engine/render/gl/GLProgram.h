#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine {

// A linked GLSL ES 3.00 program. Attribute locations are fixed in the shader sources.
class GLProgram {
public:
    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles and links; false with the compiler's message in `error` when that fails.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not use (GL ignores writes to -1).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace engine
