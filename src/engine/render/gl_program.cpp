/*
 * Builds a GL program by compiling each shader on its own and then linking the two. Every failure
 * path deletes the GL objects made so far, fills the error string if the caller gave one, and
 * returns 0, so a caller only ever owns a finished program.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>

#include <algorithm>

namespace engine::gl {

namespace {

// A shader's or program's info log, without the driver's trailing end of line.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength get_length, GetLog get_log) {
    GLint length = 0;
    get_length(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length and reports 0 when there is no log, so the
    // buffer holds at least one byte and the null is stripped below.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    get_log(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GLuint CompileStage(GLenum stage, const char* source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error) {
        *error = fmt::format("the {} shader does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                             InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    }
    glDeleteShader(shader);
    return 0;
}

} // namespace

unsigned LinkProgram(const char* vertex, const char* fragment, std::string* error) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it once the program that holds it is
    // deleted, so the program is all that is left to own.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    if (error)
        *error = fmt::format("the shaders do not link: {}", InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
}

} // namespace engine::gl
