#pragma once
// The 3D part of a frame for one camera: sky or clear, opaque meshes, then see-through things
// (transparent meshes, particles, trails, 3D texts) from far to near.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Scene;
class TextMesh;
class TrailRenderer;
} // namespace engine

namespace engine::sdl {

struct GLRenderContext;
class GLProgram;

// What the scene holds to draw this frame, gathered once for every camera.
struct WorldDrawables {
    std::vector<MeshRenderer*> meshes;
    std::vector<ParticleSystem*> particles;
    std::vector<TrailRenderer*> trails;
    std::vector<TextMesh*> texts;
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    static WorldDrawables Gather(Scene& scene);
};

class GLWorldPass {
public:
    explicit GLWorldPass(GLRenderContext& ctx) : m_ctx(ctx) {}
    void Draw(const WorldDrawables& drawables, const Camera& camera);

private:
    enum class Blend { Opaque, Alpha, Additive };
    struct Look {
        unsigned texture = 0;
        Color color{1.0f};
        glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
        bool lit = true;
        float dither = -1.0f;
        float alphaClip = -1.0f;
        Blend blend = Blend::Opaque;
    };
    struct Opaque {
        float distance = 0.0f;
        int queue = 2000;
        const MeshRenderer* renderer = nullptr;
        const Material* material = nullptr;
    };
    struct Transparent {
        float distance = 0.0f;
        int queue = 3000;
        int order = 0;
        int kind = 0; // 0 mesh, 1 particles, 2 trail, 3 text
        const void* item = nullptr;
    };

    // The world program the last look needed: discard only if it dithers or cuts, and a texture
    // fetch only if it has a texture.
    GLProgram& Program();
    // Uniforms every world program shares; leaves the current one in use.
    void ForBothPrograms(const std::function<void(GLProgram&)>& set);
    Look LookOf(const Material* m, bool defaultLit);
    void ApplyLook(const Look& look);
    void DrawSky(const Camera& camera);
    void DrawMesh(const MeshRenderer& r, const Material* m);
    void DrawParticles(const ParticleSystem& ps);
    void DrawTrail(const TrailRenderer& t);
    void DrawText(const TextMesh& t);
    void SetModel(const glm::mat4& model);
    bool Visible(const glm::vec3& lo, const glm::vec3& hi) const;

    GLRenderContext& m_ctx;
    unsigned m_variant = 0; // which world program is in use
    glm::mat4 m_view{1.0f};
    glm::mat4 m_viewProj{1.0f};
    glm::vec3 m_cameraPos{0.0f};
    glm::vec3 m_cameraRight{1, 0, 0};
    glm::vec3 m_cameraUp{0, 1, 0};
    glm::vec3 m_cameraForward{0, 0, 1};
    glm::vec4 m_planes[6];
};

} // namespace engine::sdl
