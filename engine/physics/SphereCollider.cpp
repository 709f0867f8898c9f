/*
 * Gives a sphere collider its world-space radius, closest point and bounds for a given pose, and
 * marks the shape dirty when its centre or radius changes.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : m_center(center) {
    SetRadius(radius);
}

void SphereCollider::SetCenter(const glm::vec3& c) {
    m_center = c;
    MarkShapeDirty();
}

void SphereCollider::SetRadius(float r) {
    if (r < 0.0f)
        Log::Warn("SphereCollider: negative radius on '" +
                  (gameObject() ? gameObject()->name : std::string("?")) + "' taken as its magnitude");
    m_radius = std::abs(r);
    MarkShapeDirty();
}

float SphereCollider::WorldRadius(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return m_radius * std::max({s.x, s.y, s.z});
}

glm::vec3 SphereCollider::ClosestPointAt(const glm::vec3& point, const Pose& pose) const {
    const glm::vec3 center = pose.position + pose.rotation * (m_center * pose.scale);
    const glm::vec3 d = point - center;
    const float len = glm::length(d);
    const float r = WorldRadius(pose.scale);
    // Points inside come back unchanged, which also keeps a zero len out of the division. Outside,
    // with r 2 and len 5, d shrinks by 0.4 and ends on the surface.
    return len <= r ? point : center + d * (r / len);
}

Bounds SphereCollider::BoundsAt(const Pose& pose) const {
    Bounds b;
    b.center = pose.position + pose.rotation * (m_center * pose.scale);
    b.extents = glm::vec3(WorldRadius(pose.scale));
    return b;
}

} // namespace engine
