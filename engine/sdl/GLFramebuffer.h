#pragma once
// The offscreen target the game renders into at Screen's resolution; the host blits it letterboxed.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/sdl/PngFile.h"

namespace engine::sdl {

class GLFramebuffer {
public:
    GLFramebuffer() = default;
    ~GLFramebuffer();
    GLFramebuffer(const GLFramebuffer&) = delete;
    GLFramebuffer& operator=(const GLFramebuffer&) = delete;

    // (Re)creates the colour and depth-stencil buffers when the size changed.
    bool Ensure(int width, int height);
    void Bind() const;
    glm::ivec2 size() const { return m_size; }
    GLuint id() const { return m_fbo; }

    // The current picture, top row first.
    RgbaImage Read() const;

private:
    void Release();
    GLuint m_fbo = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    glm::ivec2 m_size{0, 0};
};

} // namespace engine::sdl
