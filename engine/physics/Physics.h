#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Project-wide physics settings and queries on the current scene's PhysicsWorld. Queries first
// bring moved transforms into the world, so a ray right after moving an object sees it (a layer
// change alone is seen from the next physics step). Rays starting inside a collider do not hit
// it. Directions need not be unit length; a zero direction hits nothing.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << Layers::kIgnoreRaycast);
    // Rays have to end somewhere; this stands in for "unbounded".
    static constexpr float kMaxRayDistance = 10000.0f;

    static glm::vec3 gravity; // (0, -9.81, 0)
    // Queries hit trigger colliders unless told otherwise, as in the engine the game was made for.
    static bool queriesHitTriggers;

    // The layer collision matrix: ignored pairs get no trigger events and do not block bodies.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Bits of the layers that `layer` collides with.
    static int LayerCollisionMask(int layer);
    // Changes with every edit of the matrix, so worlds know to look at their trigger pairs again.
    static uint64_t LayerCollisionRevision();
    // Gravity, trigger queries and the collision matrix back to their defaults.
    static void ResetSettings();

    // Nearest hit.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = kMaxRayDistance, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kMaxRayDistance, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxRayDistance,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider (its nearest), nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kMaxRayDistance,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = kMaxRayDistance, int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; colliders it already overlaps at the start are not reported.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = kMaxRayDistance, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping or touching the sphere.
    static std::vector<Collider*>
    OverlapSphere(const glm::vec3& position, float radius, int layerMask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // How far and along which direction collider A, placed at posA/rotA, must move to stop
    // overlapping collider B placed at posB/rotB (each with its own object's scale). False with
    // a zero direction and distance when they do not overlap.
    static bool ComputePenetration(const Collider* colliderA, const glm::vec3& positionA,
                                   const glm::quat& rotationA, const Collider* colliderB,
                                   const glm::vec3& positionB, const glm::quat& rotationB,
                                   glm::vec3& direction, float& distance);
    // The point on a collider placed at position/rotation nearest to `point`.
    static glm::vec3 ClosestPoint(const glm::vec3& point, const Collider* collider, const glm::vec3& position,
                                  const glm::quat& rotation);

    // Brings moved transforms into the current scene's world now.
    static void SyncTransforms();
};

} // namespace engine
