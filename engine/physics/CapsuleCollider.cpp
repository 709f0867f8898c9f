/*
 * Treats a capsule as a line segment with a radius around it. WorldRadius and WorldHalfSegment
 * turn the local sizes into world ones, WorldSegment places the segment with the pose, and the
 * nearest-point and bounds queries both build on that segment. The setters keep radius and height
 * non-negative and the axis within 0..2, which the indexing by m_direction relies on.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::string NameOf(const Component& c) {
    return c.gameObject() ? c.gameObject()->name : std::string("?");
}

} // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, const glm::vec3& center)
    : m_center(center) {
    // Going through the setters gives constructor arguments the same checks; a bad direction
    // leaves the default axis, 1, in place.
    SetRadius(radius);
    SetHeight(height);
    SetDirection(direction);
}

void CapsuleCollider::SetCenter(const glm::vec3& c) {
    m_center = c;
    MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float r) {
    if (r < 0.0f)
        Log::Warn("CapsuleCollider: negative radius on '" + NameOf(*this) + "' taken as its magnitude");
    m_radius = std::abs(r);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float h) {
    if (h < 0.0f)
        Log::Warn("CapsuleCollider: negative height on '" + NameOf(*this) + "' taken as its magnitude");
    m_height = std::abs(h);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warn("CapsuleCollider: direction " + std::to_string(axis) + " on '" + NameOf(*this) +
                  "' is not 0, 1 or 2; kept " + std::to_string(m_direction));
        // The shape is not marked dirty, since nothing changed.
        return;
    }
    m_direction = axis;
    MarkShapeDirty();
}

float CapsuleCollider::WorldRadius(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Uneven scale across the axis takes the larger factor, so the cross-section stays round:
    // radius 0.5 along Y with scale (2, 1, 3) gives 1.5.
    const float across = m_direction == 0   ? std::max(s.y, s.z)
                         : m_direction == 1 ? std::max(s.x, s.z)
                                            : std::max(s.x, s.y);
    return m_radius * across;
}

float CapsuleCollider::WorldHalfSegment(const glm::vec3& scale) const {
    const float length = m_height * std::abs(scale[m_direction]);
    // Height includes the caps, so radius 0.5 and height 2 at unit scale leave 0.5 * 2 - 0.5 = 0.5
    // on each side of the centre. With height 0.8 the result would be -0.1; the clamp makes it 0
    // and the capsule becomes a sphere.
    return std::max(0.0f, 0.5f * length - WorldRadius(scale));
}

void CapsuleCollider::WorldSegment(const Pose& pose, glm::vec3& a, glm::vec3& b) const {
    const glm::vec3 center = pose.position + pose.rotation * (m_center * pose.scale);
    glm::vec3 axis(0.0f);
    axis[m_direction] = 1.0f;
    const glm::vec3 half = pose.rotation * axis * WorldHalfSegment(pose.scale);
    a = center - half;
    b = center + half;
}

glm::vec3 CapsuleCollider::ClosestPointAt(const glm::vec3& point, const Pose& pose) const {
    glm::vec3 a, b;
    WorldSegment(pose, a, b);
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule that has shrunk to a sphere has a zero-length segment; taking t = 0 avoids
    // dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 onSegment = a + ab * t;
    const glm::vec3 d = point - onSegment;
    const float len = glm::length(d);
    const float r = WorldRadius(pose.scale);
    // The inside test also covers a point exactly on the segment, where len is 0 and the division
    // would fail.
    return len <= r ? point : onSegment + d * (r / len);
}

Bounds CapsuleCollider::BoundsAt(const Pose& pose) const {
    glm::vec3 a, b;
    WorldSegment(pose, a, b);
    const glm::vec3 r(WorldRadius(pose.scale));
    Bounds out;
    // The box around both end points grown by the radius is exact, because each end is a full
    // sphere whatever the rotation.
    out.SetMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
    return out;
}

} // namespace engine
