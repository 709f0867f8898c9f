#pragma once
// What the render passes share: programs, GPU caches, the streaming batch and the text rasterizer.
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/sdl/GLDynamicBatch.h"
#include "engine/sdl/GLMeshCache.h"
#include "engine/sdl/GLProgram.h"
#include "engine/sdl/TextRasterizer.h"

namespace engine::sdl {

enum WorldVariant : unsigned {
    kWorldCuts = 1,     // may discard (screen-door dither, alpha cut)
    kWorldTextured = 2, // samples the draw's texture
};

struct GLRenderContext {
    // The world program in four builds, indexed by WorldVariant bits.
    GLProgram world[4];
    GLProgram sky;
    GLProgram ui;
    GLMeshCache meshes;
    GLTextureCache textures;
    TextRasterizer text;
    GLDynamicBatch batch;
    GLuint particleTexture = 0; // a soft disc for particles without a texture
    // The picture's place in the bound framebuffer: an off-screen target's (0, 0), or the
    // letterbox's corner when the frame is drawn straight into the window.
    glm::ivec2 targetOrigin{0, 0};
    glm::ivec2 targetSize{1, 1};

    GLRenderContext() = default;
    ~GLRenderContext();
    GLRenderContext(const GLRenderContext&) = delete;
    GLRenderContext& operator=(const GLRenderContext&) = delete;

    bool Init(std::string& error);
    // Clears and draws stay inside the picture, off the window's bars.
    void ScissorToTarget() const;
    // A rectangle in picture pixels (lower-left origin) as the scissor, within the picture.
    void ScissorTo(int x0, int y0, int x1, int y1) const;
};

// Standard alpha blending for colour, and alpha that accumulates coverage.
inline void UseAlphaBlend() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
inline void UseAdditiveBlend() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine::sdl
