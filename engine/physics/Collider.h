#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderBody;
}

// Base of the collision shapes. A collider takes part in physics while it is enabled and its
// object is active: it joins its scene's PhysicsWorld in OnEnable and leaves in OnDisable (which
// also runs on deactivation and destruction), and its world pose follows the object's transform
// (position, rotation, lossy scale) at every physics step and before every query.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    enum class Shape { Box, Sphere, Capsule, Mesh };

    // The pose a shape is placed with: the object's world position, rotation and lossy scale.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
    };

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never blocks rigid bodies.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool on);

    // World-space box around the collider, from the current transform.
    Bounds bounds() const;
    // The enabled rigid body on this object or the nearest parent that has one, else null.
    Rigidbody* attachedRigidbody() const;
    // The point on the collider nearest to `point` (the point itself when it lies inside).
    // A mesh collider gives the nearest point on its triangles.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // The point of bounds() nearest to `point`.
    glm::vec3 ClosestPointOnBounds(const glm::vec3& point) const;
    // In the physics world now (enabled, object active).
    bool IsRegistered() const { return m_world != nullptr; }

    Pose CurrentPose() const;
    virtual Shape shape() const = 0;
    // Centre of the shape in the object's local space (scaled and rotated with the object).
    virtual glm::vec3 LocalCenter() const { return glm::vec3(0.0f); }
    virtual glm::vec3 ClosestPointAt(const glm::vec3& point, const Pose& pose) const = 0;
    virtual Bounds BoundsAt(const Pose& pose) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Shape parameters changed: the physics shape is rebuilt at the next sync.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;

    bool m_isTrigger = false;
    PhysicsWorld* m_world = nullptr;
    std::unique_ptr<detail::ColliderBody> m_body;
};

} // namespace engine
