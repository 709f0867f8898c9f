/*
 * Owns an offscreen target, a colour texture plus a depth-stencil renderbuffer, and reads
 * framebuffer pixels back as top-down images. Ensure has to succeed before Bind or Read are used,
 * and it replaces all the buffers when the size changes. A GL context must be current throughout,
 * the destructor included.
 */
#include "engine/sdl/GLFramebuffer.h"

#include <cstring>

#include "engine/sdl/GLTextureUnit.h"

namespace engine::sdl {

GLFramebuffer::~GLFramebuffer() {
    Release();
}

void GLFramebuffer::Release() {
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_color) glDeleteTextures(1, &m_color);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    // Zeroed names make a second Release harmless and force the next Ensure to build anew.
    m_fbo = m_color = m_depth = 0;
    m_size = {0, 0};
}

bool GLFramebuffer::Ensure(int width, int height) {
    if (m_fbo && m_size == glm::ivec2(width, height)) return true;
    Release();
    glGenTextures(1, &m_color);
    {
        const TextureUploadScope upload(m_color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps; this texture has none and would be
        // incomplete without a plain filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &m_fbo);
    // A rebuild leaves this framebuffer bound, while the early return above binds nothing, so
    // callers still need Bind.
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_size = {width, height};
    return ok;
}

void GLFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_size.x, m_size.y);
}

RgbaImage GLFramebuffer::Read() const {
    return ReadRect(m_fbo, {0, 0, m_size.x, m_size.y});
}

RgbaImage GLFramebuffer::ReadRect(GLuint framebuffer, const glm::ivec4& rect) {
    RgbaImage img;
    img.width = rect.z;
    img.height = rect.w;
    img.pixels.resize(static_cast<size_t>(img.width) * img.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Only the window's framebuffer has a back buffer to select; an offscreen one reads its colour
    // attachment by default.
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    // GL rows run bottom-up; files run top-down.
    const size_t row = static_cast<size_t>(img.width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < img.height / 2; ++y) {
        std::uint8_t* a = &img.pixels[static_cast<size_t>(y) * row];
        std::uint8_t* b = &img.pixels[static_cast<size_t>(img.height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    for (size_t i = 3; i < img.pixels.size(); i += 4)
        img.pixels[i] = 255; // the screen is opaque
    return img;
}

} // namespace engine::sdl
