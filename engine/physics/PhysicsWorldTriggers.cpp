// Trigger overlaps: every collider carried by a rigid body asks the broadphase what touches it.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

namespace {

// Touching counts as overlapping.
constexpr float kTouchDistance = 1e-4f;

struct TriggerQuery : btCollisionWorld::ContactResultCallback {
    TriggerQuery(const detail::ColliderBody& self, int mask, std::vector<detail::TriggerPairs::Overlap>& out)
        : m_self(self), m_mask(mask), m_out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup & m_mask)) return false;
        const auto* other =
            detail::ColliderBody::From(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (other == &m_self || other->rigidbody == m_self.rigidbody) return false;
        if (!m_self.owner->isTrigger() && !other->owner->isTrigger()) return false;
        // Both carried by bodies: the query of the one with the lower id reports the pair.
        if (other->rigidbody && other->id < m_self.id) return false;
        return other != m_last;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > kTouchDistance) return 0;
        const auto* other = detail::ColliderBody::From(
            w0->getCollisionObject() == &m_self.object ? w1->getCollisionObject() : w0->getCollisionObject());
        if (other == m_last) return 0;
        m_last = other;
        if (m_self.id < other->id)
            m_out.push_back({m_self.id, other->id, m_self.owner, other->owner});
        else
            m_out.push_back({other->id, m_self.id, other->owner, m_self.owner});
        return 0;
    }

private:
    const detail::ColliderBody& m_self;
    int m_mask;
    std::vector<detail::TriggerPairs::Overlap>& m_out;
    const detail::ColliderBody* m_last = nullptr;
};

} // namespace

void PhysicsWorld::UpdateTriggers() {
    std::vector<detail::TriggerPairs::Overlap> overlaps;
    for (Rigidbody* body : m->bodies) {
        for (Collider* c : body->m_colliders) {
            detail::ColliderBody& b = *c->m_body;
            if (!b.inWorld) continue;
            TriggerQuery query(b, Physics::LayerCollisionMask(b.layer), overlaps);
            m->world.contactTest(&b.object, query);
        }
    }
    m->triggers.Update(overlaps, true);
}

} // namespace engine
