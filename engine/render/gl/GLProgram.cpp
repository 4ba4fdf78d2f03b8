/*
 * Compiles a vertex and a fragment shader, links them and keeps the resulting program until the
 * object is destroyed. Whichever stage fails, Build returns false with the program's name, the
 * stage and GL's info log in the error text, after deleting the objects that attempt had made.
 */
#include "engine/render/gl/GLProgram.h"

#include <vector>

namespace engine {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating null and is 0 when there is no log; the one zero byte
    // kept then gives an empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        // GL never hands out 0 as a shader name, so Build can take it as failure.
        return 0;
    }
    return shader;
}
}  // namespace

GLProgram::~GLProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GLProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    std::string message;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, message);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + message;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, message);
    if (!fs) {
        // The vertex shader has already compiled and would leak if it were not deleted on this
        // path.
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + message;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Deleting an attached shader only marks it; GL frees it when the program goes, so this is
    // right whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the program and must be read before the program is deleted.
        error = std::string(name) + " program: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace engine
