/*
 * Turns UI canvases and plain overlay shapes into textured triangles in the shared batch. A walk
 * over a canvas hands its graphics in turn to DrawGraphic, which sets the clip, gathers shadow and
 * outline offsets and emits vertices; Bind and Clip flush the batch before they change the texture
 * or scissor, so the draw order holds. DrawWorldCanvases sets up its own GL state, while FillRect
 * and DrawLabel rely on BeginPixels before them and End after them. The remembered texture and
 * clip must match what GL has, which is why both entry points reset the texture.
 */
#include "engine/sdl/GLCanvasPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GLRenderContext.h"
#include "engine/sdl/GLTextureUnit.h"
#include "engine/sdl/UITextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

// The first column's length is the scale along x, and rotation does not change it: a matrix that
// turns and scales by 1.5 gives 1.5.
float AxisScale(const glm::mat4& m) {
    return glm::length(glm::vec3(m[0]));
}

} // namespace

void GLCanvasPass::Bind(GLuint texture) {
    if (texture == m_texture) return;
    // Vertices gathered so far belong to the old texture and must be drawn before the binding
    // changes. Graphics that share a texture skip this and go out in one draw call.
    m_ctx.batch.Flush();
    m_texture = texture;
    glActiveTexture(kDrawTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GLCanvasPass::Clip(bool on, const Rect& r) {
    // With clipping off the rectangle does not matter, so two "off" calls in a row count as equal
    // and cause no flush.
    if (on == m_clipOn &&
        (!on || (r.x == m_clip.x && r.y == m_clip.y && r.width == m_clip.width && r.height == m_clip.height)))
        return;
    m_ctx.batch.Flush();
    m_clipOn = on;
    m_clip = r;
    if (!on) {
        m_ctx.ScissorToTarget();
        return;
    }
    // Rounding outwards keeps partly covered edge pixels: x 10.4 with width 20.3 becomes 10 to 31.
    m_ctx.ScissorTo(static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                    static_cast<int>(std::ceil(r.x + r.width)), static_cast<int>(std::ceil(r.y + r.height)));
}

void GLCanvasPass::Emit(const glm::mat4& m, const glm::vec2& p, const glm::vec2& uv, const glm::vec4& c) {
    GLVertex v;
    // The transform happens here and not in the shader, so graphics with different matrices can
    // share one batch.
    v.position = glm::vec3(m * glm::vec4(p, 0.0f, 1.0f));
    v.uv = uv;
    v.color = c;
    m_ctx.batch.vertices().push_back(v);
}

void GLCanvasPass::DrawGraphic(const ui::GraphicVisit& v, bool screenSpace) {
    const ui::Graphic* g = v.graphic;
    const RectTransform* rt = g->rectTransform();
    if (!rt || !v.drawn) return;
    const float alpha = v.groupAlpha * g->canvasAlpha();
    glm::vec4 color = g->color * g->tint();
    color.a *= alpha;
    // An invisible graphic may still have a visible shadow, because an effect that ignores the
    // graphic's alpha keeps its own.
    if (color.a <= 0.0f && !g->GetComponent<ui::Shadow>()) return;
    // The rectangle goes to the scissor as target pixels, so it is applied to screen-space
    // canvases only.
    Clip(screenSpace && v.clipped, v.clipRect);
    const glm::mat4 m = rt->localToWorldMatrix();

    // Shadows and outlines draw first, offset, in their own colour.
    std::vector<glm::vec2> effectOffsets;
    // Parallel to effectOffsets: entry i of both describes one extra copy of the graphic. The
    // offsets are in local units, since they are added before the matrix is applied.
    std::vector<glm::vec4> effectColors;
    for (const ui::Shadow* s : g->gameObject()->GetComponents<ui::Shadow>()) {
        if (!s->enabled()) continue;
        glm::vec4 ec = s->effectColor;
        // color.a already holds the group and canvas alpha, so such a shadow fades together with
        // its graphic.
        if (s->useGraphicAlpha) ec.a *= color.a;
        const glm::vec2 d = s->effectDistance;
        // An outline is a shadow drawn four times, once per diagonal: a distance of (1, -1) gives
        // (1, -1), (1, 1), (-1, -1) and (-1, 1).
        if (dynamic_cast<const ui::Outline*>(s)) {
            for (const glm::vec2 o :
                 {glm::vec2(d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), glm::vec2(-d.x, -d.y)}) {
                effectOffsets.push_back(o);
                effectColors.push_back(ec);
            }
        } else {
            effectOffsets.push_back(d);
            effectColors.push_back(ec);
        }
    }

    if (const auto* img = dynamic_cast<const ui::Image*>(g)) {
        const std::vector<ui::Image::Vertex> fan = img->Geometry();
        if (fan.size() < 3) return;
        Bind(img->sprite ? m_ctx.textures.Get(img->sprite) : m_ctx.textures.White());
        auto emitFan = [&](const glm::vec2& off, const glm::vec4& c) {
            // Every triangle starts at point 0, so n points give n - 2 triangles: five points make
            // 0-1-2, 0-2-3 and 0-3-4.
            for (size_t i = 1; i + 1 < fan.size(); ++i) {
                Emit(m, fan[0].position + off, fan[0].uv, c);
                Emit(m, fan[i].position + off, fan[i].uv, c);
                Emit(m, fan[i + 1].position + off, fan[i + 1].uv, c);
            }
        };
        for (size_t i = 0; i < effectOffsets.size(); ++i)
            emitFan(effectOffsets[i], effectColors[i]);
        // Emitted after the effects so that it covers them; a graphic kept only for its shadow
        // stops short of this.
        if (color.a > 0.0f) emitFan({0, 0}, color);
        return;
    }
    if (const auto* raw = dynamic_cast<const ui::RawImage*>(g)) {
        const Rect r = rt->rect();
        const Rect uv = raw->uvRect;
        Bind(raw->texture ? m_ctx.textures.Get(raw->texture) : m_ctx.textures.White());
        const glm::vec2 p[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
        const glm::vec2 t[4] = {uv.min(), {uv.x + uv.width, uv.y}, uv.max(), {uv.x, uv.y + uv.height}};
        // The corners run around the rectangle, and the two triangles share the diagonal from
        // corner 0 to corner 2.
        for (int i : {0, 1, 2, 0, 2, 3})
            Emit(m, p[i], t[i], color);
        return;
    }
    if (const auto* text = dynamic_cast<const ui::Text*>(g)) {
        TextLayoutInput in;
        in.runs = text->Runs();
        if (in.runs.empty()) return;
        in.fontSize = text->fontSize;
        in.bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
        in.italic = text->fontStyle == FontStyle::Italic || text->fontStyle == FontStyle::BoldAndItalic;
        in.alignment = text->alignment;
        in.lineSpacing = text->lineSpacing;
        in.wrap = text->horizontalOverflow == ui::Text::HorizontalWrap::Wrap;
        in.truncate = text->verticalOverflow == ui::Text::VerticalWrap::Truncate;
        in.bestFit = text->resizeTextForBestFit;
        in.bestFitMin = text->resizeTextMinSize;
        in.bestFitMax = text->resizeTextMaxSize;
        in.rect = rt->rect();
        // Tells the layout how many pixels one local unit covers, so glyphs are rastered near
        // their final size. A world canvas scaled by 0.01, seen at 200 pixels per world unit, gets
        // 2.
        in.pixelsPerUnit = screenSpace ? AxisScale(m) : AxisScale(m) * m_worldPixelsPerUnit;
        const std::vector<PlacedText>& placed = m_layouts.Get(in, m_ctx.text);
        // Draws the whole label once, shifted by `off`. A non-null `fixed` paints all pieces in
        // that effect colour; null means the text itself, with the colours of its runs.
        auto emitPieces = [&](const glm::vec2& off, const glm::vec4* fixed) {
            for (const PlacedText& p : placed) {
                const TextLine& line = m_ctx.text.Line(p.text, p.pixelSize, in.bold, in.italic);
                if (!line.texture) continue;
                // For a tagged run of alpha 1, a label alpha of 0.5 and a group alpha of 0.5 give
                // 0.25, as long as tint and canvas alpha are 1.
                glm::vec4 c;
                if (fixed) {
                    c = *fixed;
                } else {
                    // Untagged runs carry the label's colour; tagged ones keep theirs but still fade with it.
                    c = p.color == g->color ? color
                                            : p.color * g->tint() * glm::vec4(1, 1, 1, g->color.a * alpha);
                }
                if (c.a <= 0.0f) continue;
                Bind(line.texture);
                const Rect& r = p.rect;
                const glm::vec2 q[4] = {r.min() + off, glm::vec2(r.x + r.width, r.y) + off, r.max() + off,
                                        glm::vec2(r.x, r.y + r.height) + off};
                const glm::vec2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int i : {0, 1, 2, 0, 2, 3})
                    Emit(m, q[i], t[i], c);
            }
        };
        for (size_t i = 0; i < effectOffsets.size(); ++i)
            emitPieces(effectOffsets[i], &effectColors[i]);
        emitPieces({0, 0}, nullptr);
    }
}

void GLCanvasPass::DrawCanvas(const ui::Canvas& canvas, bool screenSpace) {
    ui::WalkGraphics(canvas, [&](const ui::GraphicVisit& v) { DrawGraphic(v, screenSpace); });
    // Clip returns early when clipping is already off, so drawing the rest of this canvas cannot
    // be left to it.
    m_ctx.batch.Flush();
    Clip(false, {});
}

void GLCanvasPass::DrawWorldCanvases(Scene& scene, const Camera& camera) {
    std::vector<ui::Canvas*> world;
    for (ui::Canvas* c : ui::Canvas::RootCanvases(scene))
        if (c->renderMode == ui::RenderMode::WorldSpace &&
            ((camera.cullingMask >> c->gameObject()->layer) & 1))
            world.push_back(c);
    if (world.empty()) return;
    m_viewProj = camera.viewProjectionMatrix();
    // Tangent of half the view angle. The clamp keeps it above zero, as it is a divisor below, and
    // away from 180 degrees, where it grows without bound.
    const float t = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    m_ctx.ui.Use();
    m_ctx.ui.Set("uTex", 0);
    m_ctx.ui.Set("uViewProj", m_viewProj);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Canvases are hidden by nearer scene geometry but write no depth themselves, so graphics in
    // one plane cover each other by draw order alone.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    UseAlphaBlend();
    // Forgets the last texture, since other drawing may have bound another one; a stale match
    // would make Bind skip the real binding.
    m_texture = 0;
    for (ui::Canvas* c : world) {
        // Raster texts at about the size they appear on screen from here.
        const float dist = std::max(0.5f, glm::distance(c->transform()->position(), camera.renderPosition()));
        // Screen height over the world height visible there. At 1000 pixels, distance 5 and a 90
        // degree view, that is 1000 / (2 * 5 * 1) = 100 pixels per unit; an orthographic size of 5
        // gives 100 as well.
        m_worldPixelsPerUnit = camera.orthographic ? static_cast<float>(Screen::height) /
                                                         (2.0f * std::max(0.01f, camera.orthographicSize))
                                                   : static_cast<float>(Screen::height) / (2.0f * dist * t);
        DrawCanvas(*c, false);
    }
    // Depth writes must come back on, because glClear leaves the depth buffer untouched while the
    // mask is off.
    glDepthMask(GL_TRUE);
}

void GLCanvasPass::BeginPixels() {
    // One unit is one pixel, with the origin at the lower left. The deep z range keeps elements
    // that are tilted or moved in z from being cut away.
    m_viewProj = glm::ortho(0.0f, static_cast<float>(m_ctx.targetSize.x), 0.0f,
                            static_cast<float>(m_ctx.targetSize.y), -10000.0f, 10000.0f);
    m_ctx.ui.Use();
    m_ctx.ui.Set("uTex", 0);
    m_ctx.ui.Set("uViewProj", m_viewProj);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    UseAlphaBlend();
    m_texture = 0;
    // Set directly, without the flush Clip would do, so the batch should be empty on entry. The
    // scissor call below brings GL in line with this flag.
    m_clipOn = false;
    m_ctx.ScissorToTarget();
}

void GLCanvasPass::EndFrame() {
    m_layouts.EndFrame();
}

void GLCanvasPass::End() {
    // Shapes from FillRect and DrawLabel may still wait in the batch; they have to be drawn while
    // the pixel projection and blending are in force.
    m_ctx.batch.Flush();
    Clip(false, {});
    glDepthMask(GL_TRUE);
}

void GLCanvasPass::DrawScreenCanvases(Scene& scene) {
    BeginPixels();
    // There is no depth test here, so a canvas later in this list covers the earlier ones.
    for (ui::Canvas* c : ui::Canvas::RootCanvases(scene))
        if (c->renderMode == ui::RenderMode::ScreenSpaceOverlay) DrawCanvas(*c, true);
    End();
}

void GLCanvasPass::FillRect(const Rect& r, const glm::vec4& color) {
    Bind(m_ctx.textures.White());
    const glm::mat4 id(1.0f);
    const glm::vec2 p[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    for (int i : {0, 1, 2, 0, 2, 3})
        Emit(id, p[i], {0.5f, 0.5f}, color);
}

glm::vec2 GLCanvasPass::DrawLabel(const std::string& utf8, int pixelSize, const glm::vec4& color,
                                  const glm::vec2& center) {
    const TextLine& line = m_ctx.text.Line(utf8, pixelSize);
    // A line without a texture draws nothing and reports a zero size.
    if (!line.texture) return {0, 0};
    Bind(line.texture);
    const glm::vec2 size(static_cast<float>(line.width), static_cast<float>(line.height));
    // Whole-pixel corners line texels up with screen pixels and keep the label sharp: centre 100
    // with width 51 starts at 74, not 74.5.
    const glm::vec2 lo = glm::floor(center - size * 0.5f);
    const glm::mat4 id(1.0f);
    const glm::vec2 p[4] = {lo, {lo.x + size.x, lo.y}, lo + size, {lo.x, lo.y + size.y}};
    const glm::vec2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3})
        Emit(id, p[i], t[i], color);
    return size;
}

} // namespace engine::sdl
