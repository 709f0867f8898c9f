/*
 * Compiles and links a vertex and fragment shader pair into one GL program and looks up its
 * uniforms. Build returns false with a message naming the program and the failed stage, and leaves
 * no shader objects behind. Location asks GL once per uniform name and remembers the answer, so it
 * belongs after a successful Build.
 */
#include "engine/sdl/GLProgram.h"

#include <vector>

namespace engine::sdl {

namespace {

// Returns the shader, which the caller must delete, or 0 with the compiler's message in `log`.
GLuint Compile(GLenum type, const char* source, std::string& log) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> buf(static_cast<size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, buf.data());
        log = buf.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

GLProgram::~GLProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GLProgram::Build(std::string_view name, const char* vs, const char* fs, std::string& error) {
    std::string log;
    GLuint v = Compile(GL_VERTEX_SHADER, vs, log);
    if (!v) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, log);
    if (!f) {
        // The vertex shader has already compiled and would leak if it were not deleted here.
        glDeleteShader(v);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, v);
    glAttachShader(m_program, f);
    glLinkProgram(m_program);
    // Detached, the shaders go with the delete: attached, the driver keeps their compiled form
    // (about 1 MB a shader in a software renderer) for as long as the program lives.
    glDetachShader(m_program, v);
    glDetachShader(m_program, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(m_program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> buf(static_cast<size_t>(len > 0 ? len : 1));
        glGetProgramInfoLog(m_program, len, nullptr, buf.data());
        error = std::string(name) + " link: " + buf.data();
        glDeleteProgram(m_program);
        // With the name cleared, the destructor does not delete the program again.
        m_program = 0;
        return false;
    }
    return true;
}

GLint GLProgram::Location(const char* uniform) {
    auto it = m_locations.find(uniform);
    if (it != m_locations.end()) return it->second;
    const GLint loc = glGetUniformLocation(m_program, uniform);
    // A uniform GL does not know is stored as -1 too, so it is not looked up again; GL ignores
    // values set at -1.
    m_locations.emplace(uniform, loc);
    return loc;
}

} // namespace engine::sdl
