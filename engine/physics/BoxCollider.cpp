/*
 * Places a box in the world from a pose and answers nearest-point and bounds queries on it. The
 * setters store local values and mark the shape dirty; both queries derive centre and half extents
 * from the pose passed in, so no world-space result is cached.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

glm::vec3 ShapeCenter(const glm::vec3& localCenter, const Collider::Pose& pose) {
    // Scale applies before rotation: centre (1, 0, 0) with scale 2 and a quarter turn about Z
    // lands 2 units along Y from the position.
    return pose.position + pose.rotation * (localCenter * pose.scale);
}

} // namespace

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : m_center(center) {
    SetSize(size);
}

void BoxCollider::SetCenter(const glm::vec3& c) {
    m_center = c;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const glm::vec3& s) {
    if (glm::any(glm::lessThan(s, glm::vec3(0.0f))))
        Log::Warn("BoxCollider: negative size on '" + (gameObject() ? gameObject()->name : std::string("?")) +
                  "' taken as its magnitude");
    m_size = glm::abs(s);
    MarkShapeDirty();
}

glm::vec3 BoxCollider::WorldHalfExtents(const glm::vec3& scale) const {
    // A mirroring scale such as -1 must not give negative halves, or the clamp in ClosestPointAt
    // would get its limits in the wrong order.
    return 0.5f * m_size * glm::abs(scale);
}

glm::vec3 BoxCollider::ClosestPointAt(const glm::vec3& point, const Pose& pose) const {
    const glm::vec3 center = ShapeCenter(m_center, pose);
    const glm::vec3 half = WorldHalfExtents(pose.scale);
    const glm::vec3 local = glm::inverse(pose.rotation) * (point - center);
    // Clamping works per axis only in the box's own frame; an inside point passes through it
    // unchanged.
    return center + pose.rotation * glm::clamp(local, -half, half);
}

Bounds BoxCollider::BoundsAt(const Pose& pose) const {
    const glm::mat3 r = glm::mat3_cast(pose.rotation);
    glm::mat3 absR;
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            absR[c][row] = std::abs(r[c][row]);
    Bounds b;
    b.center = ShapeCenter(m_center, pose);
    // Absolute entries add up the reach of each box axis: halves (2, 1, 1) turned 45 degrees about
    // Z reach 0.707 * 2 + 0.707 * 1, about 2.12, along world X.
    b.extents = absR * WorldHalfExtents(pose.scale);
    return b;
}

} // namespace engine
