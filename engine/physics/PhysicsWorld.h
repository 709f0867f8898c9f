#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Scene.h"

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
struct ColliderBody;
}

// The collision world of one scene (`scene.System<PhysicsWorld>()`), stepped once per frame in
// FramePhase::Physics with the frame's game time. A step:
//   1. syncs colliders from their transforms (only those whose transform chain changed),
//   2. moves non-kinematic rigid bodies (gravity, resting on non-trigger colliders),
//   3. finds the trigger overlaps of every collider carried by a rigid body,
//   4. sends OnTriggerExit, OnTriggerEnter, then OnTriggerStay to every component of both
//      colliders' objects, and of the object of the body carrying a collider on a child object.
// Stay follows Enter in the step the overlap begins. A collider that leaves the world (disabled,
// object deactivated or destroyed) ends its pairs at once, with Exit for the other side (and for
// its own object when that is still active).
// A pair counts when at least one side is a trigger, at least one side has a rigid body, the two
// are not carried by the same body and their layers collide. A frame with no game time (time
// scale 0) syncs but neither moves bodies nor sends events.
class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnPhase(FramePhase phase, Scene& scene) override;
    void Step(float deltaTime);
    // Brings moved transforms, changed layers and shapes into the collision world.
    void SyncTransforms();

    // The queries behind the Physics statics; directions are unit length, distances finite.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, bool hitTriggers);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    int layerMask, bool hitTriggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                         bool hitTriggers);
    bool ComputePenetration(const Collider& a, const glm::vec3& positionA, const glm::quat& rotationA,
                            const Collider& b, const glm::vec3& positionB, const glm::quat& rotationB,
                            glm::vec3& direction, float& distance);

    size_t colliderCount() const;
    size_t bodyCount() const;
    size_t triggerPairCount() const;
    uint64_t stepCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Register(Collider* collider);
    void Unregister(Collider* collider, bool sendEvents = true);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void MarkShapeDirty(Collider* collider);
    void MarkOverlapsChanged(Collider& collider);

    void SyncAll();
    void SyncSubtree(const Transform& t, bool findBody);
    void SyncCollider(Collider& collider, bool findBody);
    void SyncBodyColliders(Rigidbody& body);
    void PlaceInWorld(Collider& collider);
    Rigidbody* FindBody(const Transform* transform) const;
    void Attach(Collider& collider, Rigidbody* body);

    void MoveBodies(float deltaTime);
    void MoveBody(Rigidbody& body, float deltaTime, bool wake);
    bool ResolveContacts(Rigidbody& body, glm::vec3& position, glm::vec3& velocity, glm::vec3& groundNormal);
    void UpdateTriggers();
    bool Touching(const detail::ColliderBody& a, const detail::ColliderBody& b);

    std::unique_ptr<Impl> m;
};

} // namespace engine
