/*
 * Emits, moves and expires particles on the CPU. Awake seeds the random stream, OnEnable may call
 * Play, and Update passes the frame time to Step, which ages the live particles before it emits
 * new ones. Rate and burst emission both go through Emit to EmitOne, where the spawn shape and
 * starting values are drawn. The playing, emitting and paused flags are separate, so particles can
 * outlive emission, and Simulate drives the same Step without waiting for frames.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
uint32_t s_nextSerial = 1;
// Restarting the count gives systems created in the same order the same serials, and so the same
// default seeds.
ENGINE_RESET_STATICS([] { s_nextSerial = 1; });

constexpr float kPi = std::numbers::pi_v<float>;
// Step subtracts the duration at each loop wrap, so a floor above zero is what lets that loop end.
constexpr float kMinDuration = 0.05f;
const glm::vec3 kGravity(0.0f, -9.81f, 0.0f);

// Averages the absolute axis scales, so (2, -2, 5) gives 3 and a mirrored axis can't make a size
// negative.
float UniformScale(const Transform* t) {
    const glm::vec3 s = glm::abs(t->lossyScale());
    return (s.x + s.y + s.z) / 3.0f;
}
} // namespace

ParticleSystem::ParticleSystem() : m_serial(s_nextSerial++) {}

// Zero in m_rng means "not seeded yet" to Play and Emit, which then call this themselves if Awake
// has not run.
void ParticleSystem::Seed() {
    const uint64_t seed = randomSeed != 0 ? randomSeed : 0x5EEDu + m_serial * 7919u;
    m_rng = seed * 0x9E3779B97F4A7C15ull + 1;
}

float ParticleSystem::Random01() {
    // splitmix64: the same stream on every platform and host.
    uint64_t z = (m_rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Awake() {
    Seed();
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    m_playing = m_emitting = m_paused = false;
    m_particles.clear();
}

void ParticleSystem::Update() {
    Step(main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// A paused system merely resumes where it was, and one already playing is left alone. Otherwise
// the cycle clock, rate carry and delay start over, while particles left from an earlier run stay
// alive.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->m_paused) {
            ps->m_paused = false;
            continue;
        }
        if (ps->m_playing) continue;
        // A fixed seed repeats the same effect on every play.
        if (ps->m_rng == 0 || ps->randomSeed != 0) ps->Seed();
        ps->m_playing = true;
        ps->m_emitting = true;
        ps->m_time = 0.0f;
        ps->m_rateCarry = 0.0f;
        ps->m_delayLeft = std::max(0.0f, ps->main.startDelay);
        // The flags are set by now, since Step emits only while playing. The delay is dropped so
        // the whole prewarm emits, and children are excluded because this loop visits each of them
        // itself.
        if (ps->main.prewarm && ps->main.looping) {
            ps->m_delayLeft = 0.0f;
            ps->Simulate(std::max(kMinDuration, ps->main.duration), false);
        }
    }
}

// With StopEmitting the live particles remain, and Step goes on ageing them until they expire
// because that part doesn't depend on m_playing.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->m_playing = false;
        ps->m_emitting = false;
        ps->m_paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->m_particles.clear();
    }
}

// An idle, empty system is not paused, because the next Play would then only lift the pause
// instead of starting it.
void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->m_playing || !ps->m_particles.empty()) ps->m_paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        ps->m_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem* ps) {
        return (ps->m_playing && ps->m_emitting) || !ps->m_particles.empty();
    };
    if (!withChildren || !gameObject()) return alive(this);
    for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (alive(ps)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    if (m_rng == 0) Seed();
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Both flags must be cleared first, or Play would return early without resetting the
        // clock. Without restart, a paused system stays put because Step ignores it.
        if (restart) {
            ps->m_particles.clear();
            ps->m_playing = false;
            ps->m_paused = false;
            ps->Play(false);
        }
        float left = seconds;
        // Small steps keep the motion close to what frame updates give, and the threshold stops
        // rounding residue from costing one more step.
        while (left > 1e-6f) {
            const float dt = std::min(left, 1.0f / 30.0f);
            ps->Step(dt);
            left -= dt;
        }
    }
}

void ParticleSystem::EmitOne() {
    // At the cap the new particle is dropped before any random number is drawn; older ones are not
    // replaced.
    if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
    glm::vec3 pos(0.0f);
    glm::vec3 dir(0.0f, 0.0f, 1.0f);
    // A uniform z with a uniform angle spreads directions evenly over the sphere, without crowding
    // at the poles.
    auto randomUnit = [this] {
        const float z = Random01() * 2.0f - 1.0f;
        const float phi = Random01() * 2.0f * kPi;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return glm::vec3(r * std::cos(phi), r * std::sin(phi), z);
    };
    if (shape.enabled) {
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Point:
            break;
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            dir = randomUnit();
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::abs(dir.z);
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // inside which lies an eighth of the volume.
            pos = dir * shape.radius * std::cbrt(Random01());
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // The square root spreads points evenly over the base disc. The same fraction sets the
            // tilt, so the centre shoots straight along +Z and the rim at the full angle; at 25
            // degrees, a fraction of 0.5 tilts by 12.5.
            const float frac = std::sqrt(Random01());
            const float phi = Random01() * 2.0f * kPi;
            pos = glm::vec3(std::cos(phi), std::sin(phi), 0.0f) * (shape.radius * frac);
            const float tilt = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * frac;
            dir = glm::vec3(std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt));
            break;
        }
        case ParticleSystemShapeType::Circle: {
            const float frac = std::sqrt(Random01());
            const float phi = Random01() * 2.0f * kPi;
            dir = glm::vec3(std::cos(phi), std::sin(phi), 0.0f);
            pos = dir * (shape.radius * frac);
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = (glm::vec3(Random01(), Random01(), Random01()) - 0.5f) * shape.boxSize;
            break;
        }
        if (shape.randomDirection) dir = randomUnit();
    }

    Particle p;
    // The tiny floor keeps the lifetime positive, so the age ratio stays a valid division.
    p.lifetime = std::max(1e-4f, RandomRange(main.startLifetime));
    const float speed = RandomRange(main.startSpeed);
    p.startSize = RandomRange(main.startSize);
    p.rotation = RandomRange(main.startRotation);
    // One draw serves the whole colour, so the result lies on the straight blend between min and
    // max.
    const float t = Random01();
    p.startColor = main.startColor.min + (main.startColor.max - main.startColor.min) * t;
    // World-space particles take the transform once, at birth, and don't follow the emitter later.
    // Local ones stay untransformed until the ParticleWorld functions are asked.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->rotation() * dir * speed;
        p.startSize *= UniformScale(transform());
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.size = p.startSize;
    p.color = p.startColor;
    m_particles.push_back(p);
}

// Fires bursts whose time lies in [from, to), so adjoining slices neither repeat nor skip one.
// With cycles 0, a duration of 5 and an interval of 2 give three bursts, at 0, 2 and 4 seconds
// after b.time.
void ParticleSystem::RunBursts(float from, float to) {
    const float duration = std::max(kMinDuration, main.duration);
    for (const ParticleBurst& b : emission.bursts) {
        const float interval = std::max(1e-3f, b.interval);
        const int cycles = b.cycles > 0 ? b.cycles : static_cast<int>(std::ceil(duration / interval));
        for (int k = 0; k < cycles; ++k) {
            const float at = b.time + static_cast<float>(k) * interval;
            if (at >= to) break;
            if (at >= from) Emit(b.count);
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (m_paused) return;
    dt *= std::max(0.0f, main.simulationSpeed);
    if (dt <= 0.0f) return;

    glm::vec3 gravity = kGravity * main.gravityModifier;
    // Local positions are rotated by the transform later, so gravity is turned the opposite way
    // here to keep pulling down in the world.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform())
        gravity = glm::inverse(transform()->rotation()) * gravity;
    // Expired particles go before the update, so the age ratio used below stays under 1.
    std::erase_if(m_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : m_particles) {
        const float life = p.normalizedAge();
        p.velocity += gravity * dt;
        float speedScale = 1.0f;
        if (velocityOverLifetime.enabled) {
            p.velocity += velocityOverLifetime.linear * dt;
            // The factor scales the displacement and not the stored velocity, so it doesn't
            // compound from step to step.
            speedScale = 1.0f + (velocityOverLifetime.speedMultiplierEnd - 1.0f) * life;
        }
        p.position += p.velocity * speedScale * dt;
        p.color = colorOverLifetime.enabled
                      ? p.startColor * (colorOverLifetime.start +
                                        (colorOverLifetime.end - colorOverLifetime.start) * life)
                      : p.startColor;
        p.size = sizeOverLifetime.enabled
                     ? p.startSize *
                           (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * life)
                     : p.startSize;
    }

    if (m_playing && m_emitting) {
        float emitDt = dt;
        if (m_delayLeft > 0.0f) {
            m_delayLeft -= dt;
            // Only the time past the delay emits: with 0.1 s left and a step of 0.25 s, emission
            // gets 0.15 s.
            emitDt = m_delayLeft < 0.0f ? -m_delayLeft : 0.0f;
            m_delayLeft = std::max(0.0f, m_delayLeft);
        }
        const float duration = std::max(kMinDuration, main.duration);
        float from = m_time;
        float to = m_time + emitDt;
        // Splits the step at cycle ends. With duration 5, going from 4.9 to 5.1 covers [4.9, 5)
        // and then [0, 0.1) of the next cycle.
        while (emitDt > 0.0f) {
            const float end = std::min(to, duration);
            if (emission.enabled) {
                RunBursts(from, end);
                // Fractions of a particle carry over: at 10 per second, a 0.25 s slice makes 2.5,
                // so 2 are emitted, and the next slice reaches 3.
                m_rateCarry += std::max(0.0f, emission.rateOverTime) * (end - from);
                const int n = static_cast<int>(m_rateCarry);
                m_rateCarry -= static_cast<float>(n);
                Emit(n);
            }
            if (to < duration) {
                m_time = to;
                break;
            }
            if (!main.looping) {
                m_time = duration;
                // m_playing stays set until the last particle has died, which the check at the end
                // of Step detects.
                m_emitting = false;
                break;
            }
            // A new cycle: bursts fire again from its start.
            to -= duration;
            from = 0.0f;
            m_time = 0.0f;
            if (to <= 0.0f) break;
        }
    }
    // A non-looping system stops playing once its duration is over and its particles are gone.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

glm::vec3 ParticleSystem::ParticleWorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World || !transform()) return p.position;
    return transform()->TransformPoint(p.position);
}

// World-space sizes already had the emitter's scale applied in EmitOne, so applying it again would
// count it twice.
float ParticleSystem::ParticleWorldSize(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World || !transform()) return p.size;
    return p.size * UniformScale(transform());
}

} // namespace engine
