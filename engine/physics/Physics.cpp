/*
 * Holds the global physics settings and forwards queries to the current scene's PhysicsWorld. A
 * ray query passes through PrepareRay, which rejects unusable input and yields a unit direction
 * and a capped length, then resolves the trigger option and calls the world. Without a current
 * world, queries report nothing. ComputePenetration and ClosestPoint work from the colliders they
 * are given instead of the current scene.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 Physics::gravity{0.0f, -9.81f, 0.0f};
bool Physics::queriesHitTriggers = true;

namespace {

constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

std::array<uint32_t, Layers::kCount> AllCollide() {
    std::array<uint32_t, Layers::kCount> m;
    // Each row is one layer's set of partners; all bits set means it collides with all 32.
    m.fill(~0u);
    return m;
}

std::array<uint32_t, Layers::kCount> s_collisionMatrix = AllCollide();
uint64_t s_collisionRevision = 1;

PhysicsWorld* CurrentWorld() {
    // Either step can come back null, so callers check the result before use.
    Scene* s = Scene::Current();
    return s ? s->FindSystem<PhysicsWorld>() : nullptr;
}

bool HitsTriggers(QueryTriggerInteraction q) {
    switch (q) {
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    // The global flag is read at query time, so changing it affects the next UseGlobal query.
    return Physics::queriesHitTriggers;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Unit direction and a usable length, or false when the ray can hit nothing.
bool PrepareRay(const char* what, const glm::vec3& origin, const glm::vec3& direction, float& maxDistance,
                glm::vec3& unit) {
    if (!Finite(origin) || !Finite(direction)) {
        Log::Warn(std::string("Physics::") + what + ": origin or direction is not finite; nothing is hit");
        return false;
    }
    const float len = glm::length(direction);
    // The comparisons are negated so that a NaN maxDistance fails as well. The length limit
    // catches zero and near-zero directions before the division.
    if (!(len > 1e-12f) || !(maxDistance > 0.0f)) return false;
    // Normalising makes maxDistance a world distance: direction (0, 0, 5) with a limit of 10
    // reaches 10 units, not 50.
    unit = direction / len;
    // maxDistance is a reference, so the caller goes on with the capped value; infinity becomes
    // 10000.
    maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
    return true;
}

} // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Layers::IsValid(a) || !Layers::IsValid(b)) {
        Log::Error("Physics::IgnoreLayerCollision: layers " + std::to_string(a) + " and " +
                   std::to_string(b) + " must be within 0..31");
        return;
    }
    // Counted after validation, so a refused call leaves the revision alone, while a call that
    // repeats the present setting still raises it.
    ++s_collisionRevision;
    // Both rows are changed to keep the matrix symmetric, which lets GetIgnoreLayerCollision read
    // just one. Ignoring 2 and 4 clears bit 4 in row 2 and bit 2 in row 4; when a equals b, both
    // references name the same row and the second edit changes nothing.
    auto& rowA = s_collisionMatrix[static_cast<size_t>(a)];
    auto& rowB = s_collisionMatrix[static_cast<size_t>(b)];
    if (ignore) {
        rowA &= ~(1u << b);
        rowB &= ~(1u << a);
    } else {
        rowA |= 1u << b;
        rowB |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer counts as not ignored, in line with LayerCollisionMask returning the full
    // mask for it.
    if (!Layers::IsValid(a) || !Layers::IsValid(b)) return false;
    return (s_collisionMatrix[static_cast<size_t>(a)] & (1u << b)) == 0;
}

uint64_t Physics::LayerCollisionRevision() {
    return s_collisionRevision;
}

int Physics::LayerCollisionMask(int layer) {
    if (!Layers::IsValid(layer)) return kAllLayers;
    return static_cast<int>(s_collisionMatrix[static_cast<size_t>(layer)]);
}

void Physics::ResetSettings() {
    gravity = kDefaultGravity;
    queriesHitTriggers = true;
    s_collisionMatrix = AllCollide();
    // The revision goes up rather than back to 1, so anyone holding an earlier number sees a
    // difference.
    ++s_collisionRevision;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    PhysicsWorld* world = CurrentWorld();
    // PrepareRay runs before the world check, so non-finite input is logged even when there is no
    // world to query.
    if (!PrepareRay("Raycast", origin, direction, maxDistance, unit) || !world) return false;
    return world->Raycast(origin, unit, maxDistance, layerMask, HitsTriggers(triggers), nullptr);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // Cleared before any early return, so a miss never leaves the caller with data from an earlier
    // hit.
    hit = RaycastHit{};
    glm::vec3 unit;
    PhysicsWorld* world = CurrentWorld();
    if (!PrepareRay("Raycast", origin, direction, maxDistance, unit) || !world) return false;
    return world->Raycast(origin, unit, maxDistance, layerMask, HitsTriggers(triggers), &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    PhysicsWorld* world = CurrentWorld();
    if (!PrepareRay("RaycastAll", origin, direction, maxDistance, unit) || !world) return {};
    return world->RaycastAll(origin, unit, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // A zero, negative or NaN radius falls back to a plain ray, and any warning then names
    // Raycast.
    if (!(radius > 0.0f)) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    hit = RaycastHit{};
    glm::vec3 unit;
    PhysicsWorld* world = CurrentWorld();
    if (!PrepareRay("SphereCast", origin, direction, maxDistance, unit) || !world) return false;
    return world->SphereCast(origin, radius, unit, maxDistance, layerMask, HitsTriggers(triggers), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // A negative radius is refused here, unlike in SphereCast; zero is allowed and raised to a
    // tiny sphere below.
    if (!Finite(position) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warn("Physics::OverlapSphere: position or radius is not usable; nothing overlaps");
        return {};
    }
    PhysicsWorld* world = CurrentWorld();
    if (!world) return {};
    // The floor of 1e-4 turns a zero radius into a near-point test instead of passing a sphere
    // with no size.
    return world->OverlapSphere(position, std::max(radius, 1e-4f), layerMask, HitsTriggers(triggers));
}

bool Physics::ComputePenetration(const Collider* a, const glm::vec3& posA, const glm::quat& rotA,
                                 const Collider* b, const glm::vec3& posB, const glm::quat& rotB,
                                 glm::vec3& direction, float& distance) {
    // Set first, so each failure path below returns a zero direction and distance.
    direction = glm::vec3(0.0f);
    distance = 0.0f;
    if (!a || !b || !a->scene() || !b->scene()) {
        Log::Warn("Physics::ComputePenetration: a collider is missing or not in a scene");
        return false;
    }
    if (!Finite(posA) || !Finite(posB)) {
        Log::Warn("Physics::ComputePenetration: a position is not finite");
        return false;
    }
    // The world comes from the first collider's scene, and the given poses are passed along in
    // place of the objects' own transforms.
    return a->scene()->System<PhysicsWorld>().ComputePenetration(*a, posA, rotA, *b, posB, rotB, direction,
                                                                 distance);
}

glm::vec3 Physics::ClosestPoint(const glm::vec3& point, const Collider* collider, const glm::vec3& position,
                                const glm::quat& rotation) {
    if (!collider) {
        Log::Warn("Physics::ClosestPoint: no collider; the point itself is returned");
        return point;
    }
    // The caller supplies only position and rotation, so scale still comes from the collider's
    // object, or is 1 without a transform.
    const glm::vec3 scale = collider->transform() ? collider->transform()->lossyScale() : glm::vec3(1.0f);
    // The shapes rotate vectors directly with this quaternion, and one that is not unit length
    // would distort the result.
    return collider->ClosestPointAt(point, Collider::Pose{position, glm::normalize(rotation), scale});
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = CurrentWorld()) world->SyncTransforms();
}

} // namespace engine
