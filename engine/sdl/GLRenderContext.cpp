/*
 * Creates the GL resources the drawing passes share and limits drawing to the current target. Init
 * builds the world, sky and UI programs, stopping at the first failure, then makes the particle
 * texture and starts up text. The scissor methods work from targetOrigin and targetSize, which
 * must describe the current target before they are called.
 */
#include "engine/sdl/GLRenderContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/GLShaders.h"
#include "engine/sdl/GLTextureUnit.h"

namespace engine::sdl {

namespace {

GLuint MakeSoftDisc(int size) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to -1..1 so that the disc is symmetric: with size 64, columns 0
            // and 63 land at about -0.984 and 0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Opacity falls from the centre to zero at radius 1; the corners lie farther out and
            // clamp to zero.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // Transparent pixels are white as well, so linear filtering does not darken the rim.
            p[0] = p[1] = p[2] = 255;
            // Smooths the linear falloff so it starts and ends gently: a = 0.5 gives 127.5,
            // rounded to 128.
            p[3] = static_cast<uint8_t>(std::lround(255.0f * a * a * (3.0f - 2.0f * a)));
        }
    GLuint id = 0;
    glGenTextures(1, &id);
    const TextureUploadScope upload(id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

GLRenderContext::~GLRenderContext() {
    if (particleTexture) glDeleteTextures(1, &particleTexture);
}

bool GLRenderContext::Init(std::string& error) {
    // A shader that may discard keeps a software rasterizer from testing depth before shading, and
    // a texture fetch is dear there too: draws that need neither get builds without them.
    for (unsigned v = 0; v < 4; ++v) {
        // The index itself is the combination of flags: world[0] has neither cuts nor texture.
        const std::initializer_list<const char*> defines = {(v & kWorldCuts) ? "WORLD_CUTS" : "NO_DISCARD",
                                                            (v & kWorldTextured) ? "WORLD_TEXTURED"
                                                                                 : "NO_TEXTURE"};
        const std::string vertex = shaders::WithDefines(shaders::kWorldVertex, defines);
        const std::string fragment = shaders::WithDefines(shaders::kWorldFragment, defines);
        if (!world[v].Build("world", vertex.c_str(), fragment.c_str(), error)) return false;
    }
    if (!sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    if (!ui.Build("ui", shaders::kUiVertex, shaders::kUiFragment, error)) return false;
    particleTexture = MakeSoftDisc(64);
    text.Init(); // without a font texts stay blank; the game still runs
    return true;
}

void GLRenderContext::ScissorToTarget() const {
    ScissorTo(0, 0, targetSize.x, targetSize.y);
}

void GLRenderContext::ScissorTo(int x0, int y0, int x1, int y1) const {
    x0 = std::clamp(x0, 0, targetSize.x);
    y0 = std::clamp(y0, 0, targetSize.y);
    // The upper edge never drops below the lower one, since GL rejects negative sizes. On a target
    // 100 wide, 120 to 150 becomes 100 to 100, and nothing is drawn.
    x1 = std::clamp(x1, x0, targetSize.x);
    y1 = std::clamp(y1, y0, targetSize.y);
    glEnable(GL_SCISSOR_TEST);
    // Callers pass coordinates relative to the target; the origin shifts them to where it sits in
    // the framebuffer.
    glScissor(targetOrigin.x + x0, targetOrigin.y + y0, x1 - x0, y1 - y0);
}

} // namespace engine::sdl
