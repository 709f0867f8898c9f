#pragma once
// Particle effects as data plus a deterministic CPU simulation. The simulation runs in the
// component's Update with the scaled frame time, so the headless and desktop hosts play the same
// effect the same way; each system draws from its own seeded random stream, never the game's.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// A constant, or a value drawn uniformly between two constants per particle.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

// A colour, or one drawn between two colours per particle.
struct MinMaxColor {
    Color min = colors::white;
    Color max = colors::white;
    MinMaxColor() = default;
    MinMaxColor(const Color& c) : min(c), max(c) {}
    MinMaxColor(const Color& a, const Color& b) : min(a), max(b) {}
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Point, Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleSystemRenderMode {
    Billboard,
    HorizontalBillboard,
    VerticalBillboard,
    StretchedBillboard,
    Mesh
};
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 10;
    int cycles = 1;         // 0 repeats for the whole duration
    float interval = 0.01f; // between cycles
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool looping = true;
        bool prewarm = false; // a looping system starts as if it had run one cycle
        float startDelay = 0.0f;
        MinMaxFloat startLifetime{5.0f};
        MinMaxFloat startSpeed{5.0f};
        MinMaxFloat startSize{1.0f};
        MinMaxFloat startRotation{0.0f}; // degrees about the view axis
        MinMaxColor startColor{colors::white};
        float gravityModifier = 0.0f; // times (0, -9.81, 0)
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // particles per second
        std::vector<ParticleBurst> bursts;
    };
    // Emission shape in the system's local space; cones and circles open along local +Z.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f; // cone half-angle, degrees
        glm::vec3 boxSize{1.0f};
        bool randomDirection = false;
    };
    // Multipliers from birth (t = 0) to death (t = 1), linear.
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = colors::white;
        Color end = colors::white;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;
        float end = 1.0f;
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        glm::vec3 linear{0.0f};          // added each second, in the simulation space
        float speedMultiplierEnd = 1.0f; // speed scales linearly from 1 to this over life
    };
    struct RendererModule {
        bool enabled = true;
        std::shared_ptr<Material> material; // null: the host's default particle look
        std::shared_ptr<Mesh> mesh;         // for RenderMode::Mesh
        ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
        int sortingOrder = 0;
        float lengthScale = 2.0f; // stretched billboards
    };

    struct Particle {
        glm::vec3 position{0.0f}; // in the simulation space
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        Color startColor = colors::white;
        Color color = colors::white;
        float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    VelocityOverLifetimeModule velocityOverLifetime;
    RendererModule renderer;
    uint32_t randomSeed = 0; // 0: a seed from the creation order; otherwise every Play repeats it

    ParticleSystem();

    // Play, Stop and Clear also act on particle systems of child objects unless told otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits count particles now, whatever the emission settings.
    void Emit(int count);
    // Advances this system by t seconds (in steps of at most 1/30 s), as Update would.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);

    // Playing: from Play until Stop, or until a non-looping system's duration has run out and its
    // last particle has died.
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_emitting && !m_paused; }
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    // Emitting or with live particles (here or in a child system).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    float time() const { return m_time; }
    const std::vector<Particle>& particles() const { return m_particles; }

    // For hosts: where a particle is and how big it is in world space.
    glm::vec3 ParticleWorldPosition(const Particle& p) const;
    float ParticleWorldSize(const Particle& p) const;

    // One simulation step of dt seconds (already scaled); Update calls it.
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;  // plays when playOnAwake
    void OnDisable() override; // stops and clears: a reactivated effect starts afresh
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void EmitOne();
    void RunBursts(float from, float to);
    float Random01();
    float RandomRange(const MinMaxFloat& v) { return v.min + (v.max - v.min) * Random01(); }
    void Seed();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    float m_time = 0.0f; // seconds into the current cycle
    float m_delayLeft = 0.0f;
    float m_rateCarry = 0.0f;
    uint64_t m_rng = 0;
    uint32_t m_serial = 0;
};

} // namespace engine
