// Trigger overlaps: every collider carried by a rigid body asks the broadphase what is near it,
// then each candidate gets a yes/no overlap test. Triggers need no depth, so convex pairs take a
// plain GJK distance (no penetration solver); pairs with a mesh take Bullet's contact test.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Touching counts as overlapping.
constexpr float kTouchDistance = 1e-4f;

struct Candidates : btBroadphaseAabbCallback {
    Candidates(const detail::ColliderBody& self, int mask) : m_self(self), m_mask(mask) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & m_mask)) return true;
        const auto* other =
            detail::ColliderBody::From(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (other == &m_self || other->rigidbody == m_self.rigidbody) return true;
        if (!m_self.owner->isTrigger() && !other->owner->isTrigger()) return true;
        // Both carried by bodies: the query of the one with the lower id reports the pair.
        if (other->rigidbody && other->id < m_self.id) return true;
        found.push_back(other);
        return true;
    }

    std::vector<const detail::ColliderBody*> found;

private:
    const detail::ColliderBody& m_self;
    int m_mask;
};

// The object of the body carrying a collider on a child, which hears that collider's events too.
GameObject* CarrierObject(const detail::ColliderBody& b) {
    if (!b.rigidbody) return nullptr;
    GameObject* obj = b.rigidbody->gameObject();
    return obj == b.owner->gameObject() ? nullptr : obj;
}

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= kTouchDistance) touching = true;
        return 0;
    }
    bool touching = false;
};

} // namespace

void PhysicsWorld::UpdateTriggers() {
    std::vector<detail::TriggerPairs::Overlap> overlaps;
    const btVector3 pad(10 * kTouchDistance, 10 * kTouchDistance, 10 * kTouchDistance);
    for (Rigidbody* body : m->bodies) {
        for (Collider* c : body->m_colliders) {
            detail::ColliderBody& self = *c->m_body;
            if (!self.inWorld) continue;
            btVector3 lo, hi;
            self.shape()->getAabb(self.object.getWorldTransform(), lo, hi);
            Candidates near(self, Physics::LayerCollisionMask(self.layer));
            m->broadphase.aabbTest(lo - pad, hi + pad, near);
            GameObject* selfBody = CarrierObject(self);
            for (const detail::ColliderBody* other : near.found) {
                if (!Touching(self, *other)) continue;
                GameObject* otherBody = CarrierObject(*other);
                if (self.id < other->id)
                    overlaps.push_back({self.id, other->id, self.owner, other->owner, selfBody, otherBody});
                else
                    overlaps.push_back({other->id, self.id, other->owner, self.owner, otherBody, selfBody});
            }
        }
    }
    m->triggers.Update(overlaps, true);
}

bool PhysicsWorld::Touching(const detail::ColliderBody& a, const detail::ColliderBody& b) {
    const btCollisionShape* sa = a.shape();
    const btCollisionShape* sb = b.shape();
    if (sa->isConvex() && sb->isConvex()) {
        const btTransform& ta = a.object.getWorldTransform();
        const btTransform& tb = b.object.getWorldTransform();
        btVector3 guess = tb.getOrigin() - ta.getOrigin();
        if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
        btGjkEpaSolver2::sResults r;
        // The distance is between the shapes' cores; Bullet keeps each shape's margin outside it.
        if (btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(sa), ta,
                                      static_cast<const btConvexShape*>(sb), tb, guess, r))
            return r.distance <= sa->getMargin() + sb->getMargin() + kTouchDistance;
        if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    }
    AnyContact contact;
    m->world.contactPairTest(const_cast<btCollisionObject*>(&a.object),
                             const_cast<btCollisionObject*>(&b.object), contact);
    return contact.touching;
}

} // namespace engine
