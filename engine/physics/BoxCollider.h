#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: `size` in the object's local units around `center`.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));

    glm::vec3 center() const { return m_center; }
    void SetCenter(const glm::vec3& c);
    glm::vec3 size() const { return m_size; }
    // Negative components are taken as their magnitude (with a log line).
    void SetSize(const glm::vec3& s);

    // Half the size in world units for a lossy scale.
    glm::vec3 WorldHalfExtents(const glm::vec3& scale) const;

    Shape shape() const override { return Shape::Box; }
    glm::vec3 LocalCenter() const override { return m_center; }
    glm::vec3 ClosestPointAt(const glm::vec3& point, const Pose& pose) const override;
    Bounds BoundsAt(const Pose& pose) const override;

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_size{1.0f};
};

} // namespace engine
