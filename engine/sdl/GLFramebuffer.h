#pragma once
// The offscreen target the game renders into at Screen's resolution when the window shows the frame
// scaled; the host blits it letterboxed. Shown 1:1, the frame is drawn straight into the window.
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
    // Frees the buffers until the next Ensure.
    void Release();
    void Bind() const;
    glm::ivec2 size() const { return m_size; }
    GLuint id() const { return m_fbo; }

    // The current picture, top row first.
    RgbaImage Read() const;
    // A rectangle (x, y from the lower left, width, height) of a framebuffer (0: the window's back
    // buffer), top row first and opaque.
    static RgbaImage ReadRect(GLuint framebuffer, const glm::ivec4& rect);

private:
    GLuint m_fbo = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    glm::ivec2 m_size{0, 0};
};

} // namespace engine::sdl
