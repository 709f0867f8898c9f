#pragma once
// The UI canvases: images (filled ones included), raw images and texts, in hierarchy order, with
// canvas-group alpha, shadows and outlines, and mask clipping. Screen-space canvases draw over
// everything in pixels; world-space canvases draw into the 3D scene through the camera.
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/sdl/UITextLayout.h"

namespace engine {
class Camera;
class Scene;
} // namespace engine

namespace engine::ui {
class Canvas;
struct GraphicVisit;
} // namespace engine::ui

namespace engine::sdl {

struct GLRenderContext;

class GLCanvasPass {
public:
    explicit GLCanvasPass(GLRenderContext& ctx) : m_ctx(ctx) {}

    void DrawWorldCanvases(Scene& scene, const Camera& camera);
    void DrawScreenCanvases(Scene& scene);

    // Plain drawing in render pixels (lower-left origin) for the host's own overlays.
    void BeginPixels();
    void FillRect(const Rect& r, const glm::vec4& color);
    // Centred on `center`; returns the drawn size in pixels.
    glm::vec2 DrawLabel(const std::string& utf8, int pixelSize, const glm::vec4& color,
                        const glm::vec2& center);
    void End();
    void EndFrame();

private:
    void DrawCanvas(const ui::Canvas& canvas, bool screenSpace);
    void DrawGraphic(const ui::GraphicVisit& v, bool screenSpace);
    void Bind(GLuint texture);
    void Clip(bool on, const Rect& r);
    void Emit(const glm::mat4& m, const glm::vec2& p, const glm::vec2& uv, const glm::vec4& c);

    GLRenderContext& m_ctx;
    GLuint m_texture = 0;
    bool m_clipOn = false;
    Rect m_clip;
    glm::mat4 m_viewProj{1.0f};
    float m_worldPixelsPerUnit = 1.0f;
    TextLayoutCache m_layouts;
};

} // namespace engine::sdl
