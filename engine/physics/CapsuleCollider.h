#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along local axis `direction` (0 X, 1 Y, 2 Z). `height` is the whole
// length including both caps; it never gets shorter than the diameter.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, const glm::vec3& center = glm::vec3(0.0f));

    glm::vec3 center() const { return m_center; }
    void SetCenter(const glm::vec3& c);
    float radius() const { return m_radius; }
    void SetRadius(float r);
    float height() const { return m_height; }
    void SetHeight(float h);
    int direction() const { return m_direction; }
    // Values other than 0, 1, 2 keep the current axis (with a log line).
    void SetDirection(int axis);

    // World radius and the half length of the inner segment between the cap centres.
    float WorldRadius(const glm::vec3& scale) const;
    float WorldHalfSegment(const glm::vec3& scale) const;
    // The inner segment's end points in world space.
    void WorldSegment(const Pose& pose, glm::vec3& a, glm::vec3& b) const;

    Shape shape() const override { return Shape::Capsule; }
    glm::vec3 LocalCenter() const override { return m_center; }
    glm::vec3 ClosestPointAt(const glm::vec3& point, const Pose& pose) const override;
    Bounds BoundsAt(const Pose& pose) const override;

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
