/*
 * Draws one frame: it stores the picture's rectangle in the shared context, lets the world pass
 * and then the world canvases draw for each camera in turn, and ends with the screen canvases.
 * Cameras share one gathered list of drawables. Init has to come before the other calls, since it
 * creates the object they dereference.
 */
#include "engine/sdl/GLRenderer.h"

#include <epoxy/gl.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GLCanvasPass.h"
#include "engine/sdl/GLRenderContext.h"
#include "engine/sdl/GLWorldPass.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {

// The passes hold a reference to ctx, so it is declared first: built before them and destroyed
// after them.
struct GLRenderer::Impl {
    GLRenderContext ctx;
    GLWorldPass world{ctx};
    GLCanvasPass canvases{ctx};
};

GLRenderer::GLRenderer() = default;
GLRenderer::~GLRenderer() = default;

bool GLRenderer::Init(std::string& error) {
    m_impl = std::make_unique<Impl>();
    return m_impl->ctx.Init(error);
}

void GLRenderer::Upload(const std::shared_ptr<const Texture>& texture) {
    m_impl->ctx.textures.Get(texture);
}

GLCanvasPass& GLRenderer::overlay() {
    return m_impl->canvases;
}
const std::string& GLRenderer::fontFile() const {
    return m_impl->ctx.text.fontFile();
}

void GLRenderer::Render(Scene& scene, const glm::ivec2& origin, const glm::ivec2& size) {
    Impl& r = *m_impl;
    r.ctx.targetOrigin = origin;
    r.ctx.targetSize = size;
    glViewport(origin.x, origin.y, size.x, size.y);
    // glClear ignores the viewport, so the scissor is what confines the clears below to the
    // picture.
    r.ctx.ScissorToTarget();
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) {
        // Nothing looks at the scene: the sky colour keeps the screen from flashing black.
        const Color& c = RenderSettings::skyboxColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        const WorldDrawables drawables = WorldDrawables::Gather(scene);
        for (Camera* cam : cameras) {
            r.world.Draw(drawables, *cam);
            r.canvases.DrawWorldCanvases(scene, *cam);
        }
    }
    r.canvases.DrawScreenCanvases(scene);
    r.ctx.text.EndFrame();
    r.canvases.EndFrame();
    r.ctx.meshes.Collect();
    r.ctx.textures.Collect();
}

} // namespace engine::sdl
