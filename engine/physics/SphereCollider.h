#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f));

    glm::vec3 center() const { return m_center; }
    void SetCenter(const glm::vec3& c);
    float radius() const { return m_radius; }
    // A negative radius is taken as its magnitude (with a log line).
    void SetRadius(float r);

    float WorldRadius(const glm::vec3& scale) const;

    Shape shape() const override { return Shape::Sphere; }
    glm::vec3 LocalCenter() const override { return m_center; }
    glm::vec3 ClosestPointAt(const glm::vec3& point, const Pose& pose) const override;
    Bounds BoundsAt(const Pose& pose) const override;

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
};

} // namespace engine
