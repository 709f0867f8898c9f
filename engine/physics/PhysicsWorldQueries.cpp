/*
 * Answers ray, sphere sweep, overlap and penetration queries against the Bullet world. Each public
 * method calls SyncAll first, then runs one Bullet test with a callback object on the stack that
 * collects the result. The ray, sweep and overlap callbacks filter candidates through Accepts
 * before the exact shape test and turn Bullet objects back into colliders through ColliderBody.
 * Hits of rays and sweeps arrive as fractions of the cast and are multiplied by its length to give
 * distances.
 */
#include <algorithm>
#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/DeepestContact.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

namespace {

const detail::ColliderBody* BodyOf(const btBroadphaseProxy* proxy) {
    return detail::ColliderBody::From(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// One shared bit is enough: group 4 passes mask 5 (4 & 5 = 4) but not mask 3 (4 & 3 = 0). The
// collider itself is read only when triggers are to be left out.
bool Accepts(const btBroadphaseProxy* proxy, int mask, bool hitTriggers) {
    if (!(proxy->m_collisionFilterGroup & mask)) return false;
    return hitTriggers || !BodyOf(proxy)->owner->isTrigger();
}

// Nearest hit, or the nearest hit of every collider.
struct RayQuery : btCollisionWorld::RayResultCallback {
    RayQuery(const glm::vec3& origin, const glm::vec3& dir, float length, int mask, bool hitTriggers,
             bool all)
        : m_origin(origin), m_dir(dir), m_length(length), m_mask(mask), m_hitTriggers(hitTriggers),
          m_all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(proxy, m_mask, m_hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* obj = r.m_collisionObject;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = detail::ColliderBody::From(obj)->owner;
        // The fraction covers the whole cast, so 0.25 of a length of 20 gives 5. Distance counts
        // in lengths of m_dir, so it is a true world distance only when the direction is a unit
        // vector.
        hit.distance = static_cast<float>(r.m_hitFraction) * m_length;
        hit.point = m_origin + m_dir * hit.distance;
        hit.normal = glm::normalize(detail::ToGlm(n));
        // A normal pointing along the ray, as from the back of a triangle, is turned to face the
        // origin.
        if (glm::dot(hit.normal, m_dir) > 0.0f) hit.normal = -hit.normal;
        hit.triangleIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!m_all) {
            // Returning the smaller fraction shortens the ray, so Bullet drops whatever lies
            // farther. Setting m_collisionObject is what makes hasHit() true.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = obj;
            nearest = hit;
            return r.m_hitFraction;
        }
        // A mesh can report several triangles, so each object owns one slot in hits. Reports at 7
        // and then 4 leave a single entry at 4. The map holds indices because growing the vector
        // would invalidate pointers.
        auto [it, inserted] = m_index.try_emplace(obj, hits.size());
        if (inserted)
            hits.push_back(hit);
        else if (hit.distance < hits[it->second].distance)
            hits[it->second] = hit;
        // Still the full length here, so farther colliders keep being reported.
        return m_closestHitFraction;
    }

    RaycastHit nearest;
    std::vector<RaycastHit> hits;

private:
    glm::vec3 m_origin, m_dir;
    float m_length;
    int m_mask;
    bool m_hitTriggers, m_all;
    std::unordered_map<const btCollisionObject*, size_t> m_index;
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    SweepQuery(int mask, bool hitTriggers) : m_mask(mask), m_hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(proxy, m_mask, m_hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Colliders the sphere overlaps where it starts are not hits.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        // The closest fraction starts at 1, so a contact exactly at the end of the sweep does not
        // count, and of two equal hits the first stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        point = detail::ToGlm(r.m_hitPointLocal);
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        normal = glm::normalize(detail::ToGlm(n));
        return r.m_hitFraction;
    }

    const btCollisionObject* object = nullptr;
    glm::vec3 point{0.0f}, normal{0.0f};

private:
    int m_mask;
    bool m_hitTriggers;
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(const btCollisionObject* probe, int mask, bool hitTriggers)
        : m_probe(probe), m_mask(mask), m_hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(proxy, m_mask, m_hitTriggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet can report points that are still slightly apart; a gap of up to 1e-4 counts as
        // overlap, and a negative distance means the shapes intersect.
        if (cp.getDistance() > 1e-4f) return 0;
        // The probe can be on either side of the pair. It has no user pointer, so only the other
        // object may be passed to ColliderBody::From.
        const btCollisionObject* other =
            w0->getCollisionObject() == m_probe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = detail::ColliderBody::From(other)->owner;
        // One collider can produce many contact points, but it is listed once.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject* m_probe;
    int m_mask;
    bool m_hitTriggers;
};

} // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int layerMask,
                           bool hitTriggers, RaycastHit* hit) {
    SyncAll();
    RayQuery query(origin, dir, maxDistance, layerMask, hitTriggers, false);
    m->world.rayTest(detail::ToBt(origin), detail::ToBt(origin + dir * maxDistance), query);
    if (!query.hasHit()) return false;
    // Callers may pass null to ask only whether something is hit; on a miss their struct is left
    // untouched.
    if (hit) *hit = query.nearest;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& dir,
                                                 float maxDistance, int layerMask, bool hitTriggers) {
    SyncAll();
    RayQuery query(origin, dir, maxDistance, layerMask, hitTriggers, true);
    m->world.rayTest(detail::ToBt(origin), detail::ToBt(origin + dir * maxDistance), query);
    std::vector<RaycastHit> hits = std::move(query.hits);
    // Bullet reports hits in no useful order; equal distances keep the order in which they were
    // reported.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& dir, float maxDistance,
                              int layerMask, bool hitTriggers, RaycastHit* hit) {
    SyncAll();
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), detail::ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), detail::ToBt(origin + dir * maxDistance));
    SweepQuery query(layerMask, hitTriggers);
    m->world.convexSweepTest(&sphere, from, to, query);
    if (!query.object) return false;
    if (hit) {
        hit->collider = detail::ColliderBody::From(query.object)->owner;
        // This is how far the sphere's centre travels, not how far away the contact point is: with
        // radius 1, a wall 10 ahead and maxDistance 20, the fraction is about 0.45 and the
        // distance about 9.
        hit->distance = static_cast<float>(query.m_closestHitFraction) * maxDistance;
        hit->point = query.point;
        hit->normal = query.normal;
        hit->triangleIndex = -1;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                                   bool hitTriggers) {
    SyncAll();
    btSphereShape sphere(radius);
    // The probe is never added to the world, so the query cannot find it; it and its shape need to
    // live only until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBt(position)));
    OverlapQuery query(&probe, layerMask, hitTriggers);
    m->world.contactTest(&probe, query);
    // A member of a local is not moved implicitly on return; without the move the list would be
    // copied.
    return std::move(query.found);
}

bool PhysicsWorld::ComputePenetration(const Collider& a, const glm::vec3& posA, const glm::quat& rotA,
                                      const Collider& b, const glm::vec3& posB, const glm::quat& rotB,
                                      glm::vec3& direction, float& distance) {
    // Zeroed before the first early return, so a false result always comes with zero outputs.
    direction = glm::vec3(0.0f);
    distance = 0.0f;
    SyncAll();
    detail::ColliderBody& bodyA = *a.m_body;
    detail::ColliderBody& bodyB = *b.m_body;
    // Position and rotation come from the caller, while scale is the transform's own, since the
    // shape is built for a scale.
    const Collider::Pose poseA{posA, glm::normalize(rotA), a.transform()->lossyScale()};
    const Collider::Pose poseB{posB, glm::normalize(rotB), b.transform()->lossyScale()};
    // A registered collider's shape is current after the sync; others are brought up to date.
    if (!a.IsRegistered() && !bodyA.EnsureShape(poseA.scale)) return false;
    if (!b.IsRegistered() && !bodyB.EnsureShape(poseB.scale)) return false;
    if (!bodyA.shape() || !bodyB.shape()) return false;

    // Temporary objects borrow the bodies' shapes, so testing at other poses leaves the real
    // objects where they are.
    btCollisionObject probeA, probeB;
    probeA.setCollisionShape(bodyA.shape());
    probeA.setWorldTransform(bodyA.ShapeTransform(poseA));
    probeB.setCollisionShape(bodyB.shape());
    probeB.setWorldTransform(bodyB.ShapeTransform(poseB));
    // With A as the probe, the direction moves A out of B. Contacts at -0.02 and -0.05 give a
    // depth of 0.05.
    detail::DeepestContact query(&probeA);
    m->world.contactPairTest(&probeA, &probeB, query);
    // Shapes that merely touch have no depth and count as apart, which also keeps the zero vector
    // out of normalize.
    if (!(query.depth > 0.0f)) return false;
    direction = glm::normalize(query.direction);
    distance = query.depth;
    return true;
}

} // namespace engine
