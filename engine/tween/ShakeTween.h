#pragma once
// Shake and punch: vector tweens that wander about their start value and come back to it.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

class ShakeTween final : public TweenCore {
public:
    ShakeTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& strength, int vibrato, float randomness,
               bool fadeOut);

protected:
    void Startup() override;
    void Apply(float t, int increment) override;

private:
    Vec3Getter m_get;
    Vec3Setter m_set;
    glm::vec3 m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_fadeOut;
    glm::vec3 m_start{0.0f};
    std::vector<glm::vec3> m_points; // offsets to pass through; the last is zero
};

class PunchTween final : public TweenCore {
public:
    PunchTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, int vibrato, float elasticity);

protected:
    void Startup() override;
    void Apply(float t, int increment) override;

private:
    Vec3Getter m_get;
    Vec3Setter m_set;
    glm::vec3 m_punch;
    int m_vibrato;
    float m_elasticity;
    glm::vec3 m_start{0.0f};
    int m_swings = 1;
};

} // namespace engine::detail
