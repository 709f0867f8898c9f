/*
 * Owns one GL program: Build creates it, Use makes it current, and the Set overloads write
 * uniforms through Location, which asks GL once per name. The glUniform calls act on the program
 * in use, so Use must come before Set.
 */
#pragma once
// A linked GLSL 330 program with cached uniform locations.
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::sdl {

class GLProgram {
public:
    GLProgram() = default;
    ~GLProgram();
    // A copy would hold the same program id and delete it a second time.
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(m_program); }
    GLuint id() const { return m_program; }

    GLint Location(const char* uniform);
    void Set(const char* u, int v) { glUniform1i(Location(u), v); }
    void Set(const char* u, float v) { glUniform1f(Location(u), v); }
    void Set(const char* u, const glm::vec2& v) { glUniform2fv(Location(u), 1, &v[0]); }
    void Set(const char* u, const glm::vec3& v) { glUniform3fv(Location(u), 1, &v[0]); }
    void Set(const char* u, const glm::vec4& v) { glUniform4fv(Location(u), 1, &v[0]); }
    // glm stores matrices by column as GL expects, hence no transpose.
    void Set(const char* u, const glm::mat4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_locations;
};

} // namespace engine::sdl
