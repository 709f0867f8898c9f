/*
 * Draws one camera's view of the world: opaque meshes, then the sky, then everything blended in
 * one sorted list. Gather collects the enabled components, and Draw sets the per-camera uniforms
 * on the world programs before it draws an item. An item's material becomes a Look, which
 * ApplyLook turns into GL state and which may switch the program. SetModel writes to the program
 * then in use, so it has to follow ApplyLook. Billboards, trails, texts and the sky fill the
 * shared batch and flush it before they return.
 */
#include "engine/sdl/GLWorldPass.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/GLRenderContext.h"
#include "engine/sdl/GLTextureUnit.h"
#include "engine/ui/TextAnchor.h"

namespace engine::sdl {

namespace {

// How much of an occluder stays when the see-through material gives no level of its own.
constexpr float kDefaultSeeThrough = 0.35f;
// From this queue up a material is blended even if its shader is not transparent. A mesh without a
// material counts as 2000 and stays opaque.
constexpr int kTransparentQueue = 2500;

// Layers outside 0 to 31 have no bit in the mask and pass for every camera; shifting by them would
// be undefined. Mask 5 shows layers 0 and 2 and hides layer 1.
bool InMask(int mask, int layer) {
    return layer < 0 || layer > 31 || ((mask >> layer) & 1) != 0;
}

GLVertex V(const glm::vec3& p, const glm::vec2& uv, const glm::vec4& c) {
    GLVertex v;
    v.position = p;
    v.uv = uv;
    v.color = c;
    return v;
}

template <class T> std::vector<T*> Enabled(const Scene& scene) {
    std::vector<T*> out = scene.FindObjectsOfType<T>();
    std::erase_if(out, [](T* c) { return !c->enabled(); });
    return out;
}

} // namespace

WorldDrawables WorldDrawables::Gather(Scene& scene) {
    WorldDrawables d;
    d.meshes = Enabled<MeshRenderer>(scene);
    d.particles = Enabled<ParticleSystem>(scene);
    d.trails = Enabled<TrailRenderer>(scene);
    d.texts = Enabled<TextMesh>(scene);
    // The first enabled directional light wins and the rest are ignored; without one the struct's
    // defaults stand. A negative intensity counts as zero.
    for (Light* l : Enabled<Light>(scene)) {
        if (l->type != LightType::Directional) continue;
        d.lightDirection = glm::normalize(l->direction());
        d.lightColor = glm::vec3(l->color) * std::max(0.0f, l->intensity);
        break;
    }
    return d;
}

// Translates a material without touching GL draw state. A null material still gives a usable look:
// the white texture and the caller's choice of lighting.
GLWorldPass::Look GLWorldPass::LookOf(const Material* m, bool defaultLit) {
    Look l;
    l.texture = m_ctx.textures.White();
    l.lit = defaultLit;
    if (!m) return l;
    const Shader* s = m->shader();
    l.color = m->color;
    l.lit = s->lit;
    if (m->mainTexture && s->name != "Unlit/Color") l.texture = m_ctx.textures.Get(m->mainTexture);
    l.uvTransform = {m->mainTextureScale, m->mainTextureOffset};
    // The kept share is _Alpha if the material has it, else a colour alpha below 1, else the
    // default. An alpha of 0.6 keeps the pattern's thresholds below 0.6, which is 10 pixels of
    // each 4 by 4 block. Those pixels are drawn solid, hence the colour alpha of 1.
    if (s->name == "Custom/DitherTransparent") {
        l.dither = m->HasProperty("_Alpha") ? m->GetFloat("_Alpha")
                                            : (m->color.a < 1.0f ? m->color.a : kDefaultSeeThrough);
        l.color.a = 1.0f;
    }
    if (s->transparent || m->renderQueue() >= kTransparentQueue)
        l.blend = s->name.find("Additive") != std::string::npos ? Blend::Additive : Blend::Alpha;
    return l;
}

GLProgram& GLWorldPass::Program() {
    return m_ctx.world[m_variant];
}

// Runs the setter on all four builds, because uniform values belong to a program and would be
// stale after a variant switch. It ends on the build m_variant names, so that record stays true.
void GLWorldPass::ForBothPrograms(const std::function<void(GLProgram&)>& set) {
    for (GLProgram& p : m_ctx.world) {
        p.Use(); // uniforms go to the program in use
        set(p);
    }
    Program().Use();
}

// Selects the build with the least work per pixel, then writes the look's uniforms, in that order
// because they go to the selected program. A textured look with a dither of 0.35 gives 1 | 2,
// build 3.
void GLWorldPass::ApplyLook(const Look& look) {
    unsigned variant = 0;
    // A dither share of 1 keeps every pixel (an occluder the camera is not behind): no discard.
    if ((look.dither >= 0.0f && look.dither < 1.0f) || look.alphaClip >= 0.0f) variant |= kWorldCuts;
    // White would multiply the colour by one, so the build that does not sample gives the same
    // result.
    if (look.texture != m_ctx.textures.White()) variant |= kWorldTextured;
    if (variant != m_variant) {
        m_variant = variant;
        Program().Use();
    }
    GLProgram& p = Program();
    glActiveTexture(kDrawTextureUnit);
    glBindTexture(GL_TEXTURE_2D, look.texture);
    p.Set("uColor", look.color);
    p.Set("uUvTransform", look.uvTransform);
    p.Set("uLit", look.lit ? 1 : 0);
    p.Set("uDither", look.dither);
    p.Set("uAlphaClip", look.alphaClip);
    switch (look.blend) {
    case Blend::Opaque:
        glDisable(GL_BLEND);
        break;
    case Blend::Alpha:
        UseAlphaBlend();
        break;
    case Blend::Additive:
        UseAdditiveBlend();
        break;
    }
}

void GLWorldPass::SetModel(const glm::mat4& model) {
    GLProgram& p = Program();
    p.Set("uModel", model);
    const glm::mat3 m3(model);
    const float det = glm::determinant(m3);
    // The inverse transpose keeps normals perpendicular under uneven scale. A nearly flat or tiny
    // matrix has no usable inverse and gets the identity: a uniform scale of 0.00001 has a
    // determinant of about 1e-15.
    const glm::mat3 normal = std::abs(det) > 1e-12f ? glm::inverseTranspose(m3) : glm::mat3(1.0f);
    glUniformMatrix3fv(p.Location("uNormalMat"), 1, GL_FALSE, &normal[0][0]);
    // A mirrored object turns its triangles over.
    glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
}

// Tests the box corner that lies farthest along each plane's normal; if even that one is outside,
// the whole box is. For the plane x >= -5, a box from x -9 to -6 gives -6 + 5 = -1 and is dropped,
// while one reaching -4 gives 1 and stays. A box outside near a frustum corner may still pass,
// which costs a draw but loses nothing.
bool GLWorldPass::Visible(const glm::vec3& lo, const glm::vec3& hi) const {
    for (const glm::vec4& pl : m_planes) {
        const glm::vec3 p(pl.x >= 0 ? hi.x : lo.x, pl.y >= 0 ? hi.y : lo.y, pl.z >= 0 ? hi.z : lo.z);
        if (glm::dot(glm::vec3(pl), p) + pl.w < 0.0f) return false;
    }
    return true;
}

void GLWorldPass::DrawSky(const Camera& camera) {
    // After the opaque geometry: only pixels still at the cleared depth take the sky.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared depth of 1, so a strict GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_ctx.sky.Use();
    m_ctx.sky.Set("uInvViewProj", glm::inverse(camera.viewProjectionMatrix()));
    m_ctx.sky.Set("uHorizon", glm::vec3(RenderSettings::skyboxColor));
    m_ctx.sky.Set("uTop", glm::vec3(RenderSettings::skyboxTopColor));
    auto& v = m_ctx.batch.vertices();
    // One oversized triangle covers the screen: its long edge runs along x + y = 2 and just
    // touches the corner (1, 1).
    v.push_back(V({-1, -1, 0}, {0, 0}, glm::vec4(1)));
    v.push_back(V({3, -1, 0}, {0, 0}, glm::vec4(1)));
    v.push_back(V({-1, 3, 0}, {0, 0}, glm::vec4(1)));
    m_ctx.batch.Flush();
    glDepthMask(GL_TRUE);
}

void GLWorldPass::Draw(const WorldDrawables& d, const Camera& camera) {
    m_view = camera.viewMatrix();
    m_viewProj = camera.viewProjectionMatrix();
    m_cameraPos = camera.renderPosition();
    const glm::quat rot = camera.transform()->rotation();
    m_cameraRight = rot * glm::vec3(1, 0, 0);
    m_cameraUp = rot * glm::vec3(0, 1, 0);
    m_cameraForward = rot * glm::vec3(0, 0, 1);
    // glm stores columns, so the transpose makes rows[i] the matrix's i-th row. The clip rule -w
    // <= x then reads dot(rows[3] + rows[0], p) >= 0, and likewise for the other five sides. The
    // planes are not normalised, as Visible needs just the sign.
    const glm::mat4 rows = glm::transpose(m_viewProj);
    m_planes[0] = rows[3] + rows[0];
    m_planes[1] = rows[3] - rows[0];
    m_planes[2] = rows[3] + rows[1];
    m_planes[3] = rows[3] - rows[1];
    m_planes[4] = rows[3] + rows[2];
    m_planes[5] = rows[3] - rows[2];

    // glClear skips the depth buffer while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
        glClear(GL_DEPTH_BUFFER_BIT); // the sky fills what the opaque pass leaves, below
        break;
    case CameraClearFlags::SolidColor: {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Colour from earlier cameras stays and depth starts anew, so this view lies over theirs.
    // Nothing, below, keeps their depth as well.
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    // Set before the call, which ends by binding build 0; the record then matches GL whatever
    // program was in use before.
    m_variant = 0;
    ForBothPrograms([&](GLProgram& p) {
        p.Set("uTex", 0);
        p.Set("uFragOrigin", glm::vec2(m_ctx.targetOrigin));
        p.Set("uView", m_view);
        p.Set("uViewProj", m_viewProj);
        p.Set("uLightDir", d.lightDirection);
        p.Set("uLightColor", d.lightColor);
        p.Set("uAmbient", glm::vec3(RenderSettings::ambientLight));
        p.Set("uFog", RenderSettings::fog ? 1 : 0);
        p.Set("uFogColor", glm::vec3(RenderSettings::fogColor));
        p.Set("uFogRange", glm::vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance));
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    std::vector<Opaque> opaque;
    std::vector<Transparent> later;
    const int mask = camera.cullingMask;
    for (MeshRenderer* r : d.meshes) {
        if (!InMask(mask, r->gameObject()->layer)) continue;
        const Bounds b = r->bounds();
        if (!Visible(b.min(), b.max())) continue;
        const Material* m = r->sharedMaterial().get();
        const int queue = m ? m->renderQueue() : 2000;
        if ((m && m->shader()->transparent) || queue >= kTransparentQueue) {
            // The 0 is the item's kind, by which the switch below picks the cast; particles,
            // trails and texts use 1, 2 and 3. static_cast checks nothing, so kind and pointer
            // must agree.
            later.push_back({glm::distance(b.center, m_cameraPos), queue, r->sortingOrder, 0, r});
            continue;
        }
        // Distance to the box, not its centre: the sea's centre lies nearer than the island it
        // surrounds, yet the island stands between it and the camera.
        const glm::vec3 nearest = glm::clamp(m_cameraPos, b.min(), b.max());
        opaque.push_back({glm::distance(nearest, m_cameraPos), queue, r, m});
    }
    // Near to far, so the depth test rejects hidden pixels before they are shaded.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Opaque& a, const Opaque& b) {
        // The queue outranks distance: queue 2000 at 50 units is drawn before queue 2450 at 3
        // units.
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance < b.distance;
    });
    for (const Opaque& o : opaque)
        DrawMesh(*o.renderer, o.material);
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(camera);
        // DrawSky bound its own program while m_variant still names a world build. ApplyLook binds
        // on a change of variant alone, so without this line the next item could be drawn with the
        // sky program.
        Program().Use();
        glEnable(GL_CULL_FACE);
    }
    for (ParticleSystem* ps : d.particles) {
        if (!ps->renderer.enabled || ps->particleCount() == 0 || !InMask(mask, ps->gameObject()->layer))
            continue;
        const Material* m = ps->renderer.material.get();
        // A system takes one place in the list, by its transform's position; its particles are
        // sorted among themselves in DrawParticles and do not interleave with other items.
        later.push_back({glm::distance(ps->transform()->position(), m_cameraPos), m ? m->renderQueue() : 3000,
                         ps->renderer.sortingOrder, 1, ps});
    }
    for (TrailRenderer* tr : d.trails) {
        if (tr->positionCount() < 2 || !InMask(mask, tr->gameObject()->layer)) continue;
        const Material* m = tr->sharedMaterial().get();
        later.push_back({glm::distance(tr->transform()->position(), m_cameraPos), m ? m->renderQueue() : 3000,
                         tr->sortingOrder, 2, tr});
    }
    for (TextMesh* tm : d.texts) {
        if (tm->text.empty() || !InMask(mask, tm->gameObject()->layer)) continue;
        later.push_back(
            {glm::distance(tm->transform()->position(), m_cameraPos), 3000, tm->sortingOrder, 3, tm});
    }
    // Within a queue and sorting order, far items come first, since blending needs what lies
    // behind to be there already. Full ties keep the order of insertion: meshes, particles,
    // trails, texts.
    std::stable_sort(later.begin(), later.end(), [](const Transparent& a, const Transparent& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });

    // Blended items are still tested against the opaque depth, but must not hide one another.
    glDepthMask(GL_FALSE);
    for (const Transparent& t : later) {
        switch (t.kind) {
        case 0: {
            auto* r = static_cast<const MeshRenderer*>(t.item);
            DrawMesh(*r, r->sharedMaterial().get());
            break;
        }
        case 1:
            DrawParticles(*static_cast<const ParticleSystem*>(t.item));
            break;
        case 2:
            DrawTrail(*static_cast<const TrailRenderer*>(t.item));
            break;
        case 3:
            DrawText(*static_cast<const TextMesh*>(t.item));
            break;
        default:
            break;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // SetModel makes clockwise the front for unmirrored objects; this puts GL's default back for
    // later drawing.
    glFrontFace(GL_CCW);
}

void GLWorldPass::DrawMesh(const MeshRenderer& r, const Material* m) {
    const MeshFilter* filter = r.GetComponent<MeshFilter>();
    if (!filter) return;
    const GLMesh* gm = m_ctx.meshes.Get(filter->sharedMesh);
    if (!gm) return;
    Look look = LookOf(m, true);
    // Both blend modes scale the source by its alpha, so at zero the draw would change nothing.
    if (look.blend != Blend::Opaque && look.color.a <= 0.0f) return;
    ApplyLook(look);
    // Trails, texts and billboards drawn earlier in the sorted list leave culling off.
    glEnable(GL_CULL_FACE);
    SetModel(r.transform()->localToWorldMatrix());
    glBindVertexArray(gm->vao);
    glDrawElements(GL_TRIANGLES, gm->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GLWorldPass::DrawParticles(const ParticleSystem& ps) {
    const Material* m = ps.renderer.material.get();
    Look look = LookOf(m, false);
    look.lit = false;
    if (look.blend == Blend::Opaque) look.blend = Blend::Alpha;
    if (!m || !m->mainTexture) look.texture = m_ctx.particleTexture;
    const auto mode = ps.renderer.renderMode;

    // Far particles first so alpha blending composes.
    std::vector<const ParticleSystem::Particle*> order;
    order.reserve(ps.particles().size());
    for (const auto& p : ps.particles())
        order.push_back(&p);
    std::vector<float> dist(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        dist[i] = glm::dot(ps.ParticleWorldPosition(*order[i]) - m_cameraPos, m_cameraForward);
    // Sorting indices keeps order[i] and dist[i] paired: distances 2, 7, 4 give the indices 1, 2,
    // 0.
    std::vector<size_t> idx(order.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return dist[a] > dist[b]; });

    if (mode == ParticleSystemRenderMode::Mesh) {
        const GLMesh* gm = m_ctx.meshes.Get(ps.renderer.mesh);
        if (!gm) return;
        // Mesh particles use the material's own lighting and blending, without the overrides made
        // for billboards above.
        Look meshLook = LookOf(m, true);
        glEnable(GL_CULL_FACE);
        for (size_t i : idx) {
            const auto& p = *order[i];
            meshLook.color = (m ? m->color : Color(1.0f)) * p.color;
            ApplyLook(meshLook);
            const float s = ps.ParticleWorldSize(p);
            SetModel(glm::scale(glm::translate(glm::mat4(1.0f), ps.ParticleWorldPosition(p)), glm::vec3(s)));
            glBindVertexArray(gm->vao);
            glDrawElements(GL_TRIANGLES, gm->indexCount, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        return;
    }

    ApplyLook(look);
    glDisable(GL_CULL_FACE);
    // The corners are computed in world space, so the model matrix is the identity and one flush
    // draws the whole system.
    SetModel(glm::mat4(1.0f));
    for (size_t i : idx) {
        const auto& p = *order[i];
        const glm::vec3 c = ps.ParticleWorldPosition(p);
        const float half = ps.ParticleWorldSize(p) * 0.5f;
        glm::vec3 right = m_cameraRight, up = m_cameraUp;
        if (mode == ParticleSystemRenderMode::HorizontalBillboard) {
            right = {1, 0, 0};
            up = {0, 0, 1};
        } else if (mode == ParticleSystemRenderMode::VerticalBillboard) {
            up = {0, 1, 0};
            // The quad stays upright and turns about the vertical axis alone. With the camera
            // looking straight up or down the flattened direction vanishes and cannot be
            // normalised, so the camera's right is used.
            const glm::vec3 f(m_cameraForward.x, 0.0f, m_cameraForward.z);
            right = glm::length(f) > 1e-5f ? glm::normalize(glm::cross(up, f)) : m_cameraRight;
        }
        if (mode == ParticleSystemRenderMode::StretchedBillboard && glm::length(p.velocity) > 1e-5f) {
            const glm::vec3 dir = glm::normalize(p.velocity);
            // The quad lies along the velocity with its width turned to the camera. A size of 0.4
            // and a lengthScale of 3 give a quad 1.2 long and 0.4 wide; a lengthScale below 1 acts
            // as 1. The cross product vanishes for a particle heading straight at the camera,
            // hence the fallback.
            glm::vec3 side = glm::cross(dir, m_cameraPos - c);
            side = glm::length(side) > 1e-6f ? glm::normalize(side) : m_cameraRight;
            up = dir * std::max(1.0f, ps.renderer.lengthScale);
            right = side;
        } else if (p.rotation != 0.0f) {
            // Degrees, clockwise on a camera-facing quad: 90 turns right into -up and up into
            // right. r2 holds the new right until up has been computed from the old one.
            const float a = glm::radians(p.rotation);
            const glm::vec3 r2 = right * std::cos(a) - up * std::sin(a);
            up = right * std::sin(a) + up * std::cos(a);
            right = r2;
        }
        right *= half;
        up *= half;
        m_ctx.batch.Quad(V(c - right - up, {0, 0}, p.color), V(c + right - up, {1, 0}, p.color),
                         V(c + right + up, {1, 1}, p.color), V(c - right + up, {0, 1}, p.color));
    }
    m_ctx.batch.Flush();
}

void GLWorldPass::DrawTrail(const TrailRenderer& tr) {
    const auto& pts = tr.points();
    const size_t n = pts.size();
    if (n < 2) return;
    Look look = LookOf(tr.sharedMaterial().get(), false);
    look.lit = false;
    if (look.blend == Blend::Opaque) look.blend = Blend::Alpha;
    ApplyLook(look);
    glDisable(GL_CULL_FACE);
    SetModel(glm::mat4(1.0f));
    glm::vec3 prevA{0.0f}, prevB{0.0f};
    glm::vec4 prevColor{1.0f};
    float prevU = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = pts[i].position;
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        glm::vec3 tangent = pts[std::min(i + 1, n - 1)].position - pts[i > 0 ? i - 1 : 0].position;
        glm::vec3 side = glm::cross(tangent, m_cameraPos - p);
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : m_cameraRight;
        const float half = tr.WidthAt(pts[i].age) * 0.5f;
        const glm::vec4 color = tr.ColorAt(pts[i].age);
        // The texture is spread by point count, not length: five points give 0, 0.25, 0.5, 0.75
        // and 1. The check for two points above keeps the divisor from being zero.
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        const glm::vec3 a = p - side * half, b = p + side * half;
        if (i > 0)
            m_ctx.batch.Quad(V(prevA, {prevU, 0}, prevColor), V(a, {u, 0}, color), V(b, {u, 1}, color),
                             V(prevB, {prevU, 1}, prevColor));
        // The next quad starts on this edge, so the ribbon has no gaps.
        prevA = a;
        prevB = b;
        prevColor = color;
        prevU = u;
    }
    m_ctx.batch.Flush();
}

void GLWorldPass::DrawText(const TextMesh& tm) {
    // The limits affect sharpness, not size: k divides by the same px, so one em still measures
    // lineHeight().
    const int px = std::clamp(tm.effectiveFontSize(), 8, 200);
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = tm.text.find('\n', start);
        // Empty lines are kept, so "a\n" gives two lines. A line without a texture is skipped when
        // drawing but still takes up its step.
        lines.push_back(tm.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const bool bold = tm.fontStyle == FontStyle::Bold || tm.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = tm.fontStyle == FontStyle::Italic || tm.fontStyle == FontStyle::BoldAndItalic;
    // Local units per rasterized pixel: one em is the line height the text mesh asks for.
    const float k = tm.lineHeight() / static_cast<float>(px);
    const float step = static_cast<float>(m_ctx.text.LineHeight(px)) * k * tm.lineSpacing;
    float blockW = 0.0f;
    for (const auto& l : lines)
        blockW = std::max(blockW, static_cast<float>(m_ctx.text.Measure(l, px, bold, italic).x) * k);
    const float blockH = step * static_cast<float>(lines.size());
    const float hf = ui::HorizontalFraction(tm.anchor);
    const float vf = ui::VerticalFractionFromTop(tm.anchor);
    // Places the block so that the anchor falls on the local origin. With both fractions at 0.5, a
    // block 4 wide and 2 high starts at left = -2 and top = 1.
    const float left = -hf * blockW;
    const float top = vf * blockH;

    glm::mat4 model = tm.transform()->localToWorldMatrix();
    if (tm.billboard) {
        // A billboard takes the camera's rotation in place of its own and keeps its position and
        // scale.
        const glm::quat camRot = glm::quat_cast(glm::mat3(m_cameraRight, m_cameraUp, m_cameraForward));
        model = glm::translate(glm::mat4(1.0f), tm.transform()->position()) * glm::mat4_cast(camRot) *
                glm::scale(glm::mat4(1.0f), tm.transform()->lossyScale());
    }
    Look look;
    look.lit = false;
    look.blend = Blend::Alpha;
    look.color = tm.color;
    glDisable(GL_CULL_FACE);
    // Texts are drawn without fog. uFog is otherwise set once per camera, so it has to be restored
    // after the loop or later items would lose their fog.
    ForBothPrograms([](GLProgram& p) { p.Set("uFog", 0); });
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = m_ctx.text.Line(lines[i], px, bold, italic);
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width) * k;
        const float h = static_cast<float>(line.height) * k;
        float x0 = left;
        if (tm.alignment == TextAlignment::Center) x0 += (blockW - w) * 0.5f;
        if (tm.alignment == TextAlignment::Right) x0 += blockW - w;
        const float yTop = top - step * static_cast<float>(i);
        look.texture = line.texture;
        ApplyLook(look);
        SetModel(model);
        const glm::vec4 white(1.0f);
        m_ctx.batch.Quad(V({x0, yTop - h, 0}, {0, 0}, white), V({x0 + w, yTop - h, 0}, {1, 0}, white),
                         V({x0 + w, yTop, 0}, {1, 1}, white), V({x0, yTop, 0}, {0, 1}, white));
        // Each line is drawn with its own texture, so its quad must go out before the next
        // ApplyLook binds another.
        m_ctx.batch.Flush();
    }
    ForBothPrograms([](GLProgram& p) { p.Set("uFog", RenderSettings::fog ? 1 : 0); });
}

} // namespace engine::sdl
