#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Collider;
class PhysicsWorld;

// Axes a rigid body may not move or turn along; combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body that carries the colliders on its object and its children. Kinematic bodies are moved
// by code only; they still make trigger events happen. A non-kinematic body falls under gravity
// and comes to rest on non-trigger colliders, sliding to a stop (enough for dropped items); there
// is no rotation, bounce or general solver. Characters that place themselves on the ground should
// be kinematic.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return m_mass; }
    // Values at or below zero are refused with a log line.
    void SetMass(float kg);
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool on);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool on);
    // Linear damping per second.
    float drag() const { return m_drag; }
    void SetDrag(float perSecond);

    glm::vec3 velocity() const { return m_velocity; }
    void SetVelocity(const glm::vec3& v);
    // Kept for code that sets or zeroes it; bodies are not turned by physics.
    glm::vec3 angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const glm::vec3& w) { m_angularVelocity = w; }
    RigidbodyConstraints constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints c) { m_constraints = c; }

    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // A body at rest sleeps until it is moved, pushed or what it rests on changes.
    bool IsSleeping() const { return m_sleeping; }
    void WakeUp();
    void Sleep();

    glm::vec3 position() const;
    // The colliders this body carries, as of the last physics sync.
    const std::vector<Collider*>& colliders() const { return m_colliders; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    glm::vec3 m_pendingAcceleration{0.0f};
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;

    // Kept by the world.
    PhysicsWorld* m_world = nullptr;
    std::vector<Collider*> m_colliders;
    glm::vec3 m_lastPosition{0.0f};
    bool m_sleeping = false;
    int m_restSteps = 0;
    float m_restTime = 0.0f;
};

} // namespace engine
