/*
 * Moves a vector about its starting value and brings it back, in two styles. The shake draws a
 * list of random offsets once at startup and then walks the straight lines between them; the punch
 * computes a fading sine wave directly from progress. Both read their start in Startup, which must
 * run before Apply, and then write start plus offset through the setter. Neither uses the loop
 * increment.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace engine::detail {

ShakeTween::ShakeTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& strength, int vibrato,
                       float randomness, bool fadeOut)
    : m_get(std::move(getter)), m_set(std::move(setter)), m_strength(strength),
      m_vibrato(std::max(1, vibrato)), m_randomness(std::clamp(randomness, 0.0f, 180.0f)),
      m_fadeOut(fadeOut) {}

void ShakeTween::Startup() {
    m_start = m_get();
    // At least two points, so the fade below never divides by zero; vibrato 10 over 0.5 s gives 5.
    const int count = std::max(2, static_cast<int>(std::lround(m_vibrato * m_duration)));
    m_points.assign(static_cast<size_t>(count), glm::vec3(0.0f));
    // A flat strength (one zero axis) shakes in that plane; turning stays in it.
    const bool flatZ = m_strength.z == 0.0f;
    float angle = Random::Range(0.0f, 360.0f);
    glm::vec3 dir = glm::normalize(
        glm::vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)) +
        glm::vec3(1e-3f, 0.0f, 0.0f));
    for (int i = 0; i + 1 < count; ++i) {
        // With 5 points the fade runs 1, 0.75, 0.5, 0.25; the loop stops short of the last point,
        // which stays zero.
        const float fade = m_fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        glm::vec3 d;
        if (flatZ) {
            if (i > 0) angle += 180.0f + Random::Range(-m_randomness, m_randomness);
            const float r = glm::radians(angle);
            d = glm::vec3(std::cos(r), std::sin(r), 0.0f);
        } else {
            if (i > 0) {
                glm::vec3 axis(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                               Random::Range(-1.0f, 1.0f));
                if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 1, 0);
                const float turn = glm::radians(Random::Range(-m_randomness, m_randomness));
                // The new offset points back across the start, tilted by at most m_randomness
                // degrees; zero gives a straight to-and-fro.
                dir = glm::normalize(glm::angleAxis(turn, glm::normalize(axis)) * -dir);
            }
            d = dir;
        }
        m_points[static_cast<size_t>(i)] = d * m_strength * fade;
    }
}

void ShakeTween::Apply(float t, int /*increment*/) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Progress 0.5 over 5 points gives s = 2.5, halfway from point 1 to point 2. The first leg
    // sets out from zero.
    const float s = clamped * static_cast<float>(m_points.size());
    const size_t i = std::min(m_points.size() - 1, static_cast<size_t>(s));
    const float f = s - static_cast<float>(i);
    const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : m_points[i - 1];
    const glm::vec3 to = clamped >= 1.0f ? glm::vec3(0.0f) : m_points[i];
    m_set(m_start + from + (to - from) * (clamped >= 1.0f ? 1.0f : f));
}

PunchTween::PunchTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, int vibrato,
                       float elasticity)
    : m_get(std::move(getter)), m_set(std::move(setter)), m_punch(punch), m_vibrato(std::max(1, vibrato)),
      m_elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::Startup() {
    m_start = m_get();
    m_swings = std::max(1, static_cast<int>(std::lround(m_vibrato * m_duration)));
}

void PunchTween::Apply(float t, int /*increment*/) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Half-waves out to the punch and back past the start, shrinking to nothing at the end.
    float wave = std::sin(clamped * static_cast<float>(m_swings) * 3.14159265f);
    // Elasticity scales only the swing past the start: with 10 swings, t = 0.15 gives a sine of -1
    // and an offset of -0.85 * punch * elasticity.
    if (wave < 0.0f) wave *= m_elasticity;
    m_set(m_start + m_punch * wave * (1.0f - clamped));
}

} // namespace engine::detail
