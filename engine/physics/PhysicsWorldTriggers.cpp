// Trigger overlaps: every collider that moved or changed since the last step asks the broadphase
// what is near it, then each candidate gets a yes/no overlap test. A pair of two colliders that
// did not change cannot have changed either, so it carries on without a test. Triggers need no depth: spheres and boxes take
// exact closed-form tests, other convex pairs a plain GJK distance (no penetration solver), and
// pairs with a mesh Bullet's contact test.
#include <cmath>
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

// Walks the bounds trees directly with a stack kept between steps: the broadphase's own box
// query allocates one per call.
struct Candidates : btDbvt::ICollide {
    Candidates(const detail::ColliderBody& self, int mask, std::vector<const detail::ColliderBody*>& out)
        : found(out), m_self(self), m_mask(mask), m_selfTrigger(self.owner->isTrigger()) {}

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        if (!(proxy->m_collisionFilterGroup & m_mask)) return;
        const auto* other =
            detail::ColliderBody::From(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Also skips pairs with no rigid body on either side.
        if (other == &m_self || other->rigidbody == m_self.rigidbody) return;
        if (!m_selfTrigger && !other->owner->isTrigger()) return;
        // Both changed: the query of the one with the lower id reports the pair.
        if (other->overlapsChanged && other->id < m_self.id) return;
        found.push_back(other);
    }

    std::vector<const detail::ColliderBody*>& found;

private:
    const detail::ColliderBody& m_self;
    int m_mask;
    bool m_selfTrigger;
};

// The object of the body carrying a collider on a child, which hears that collider's events too.
GameObject* CarrierObject(const detail::ColliderBody& b) {
    if (!b.rigidbody) return nullptr;
    GameObject* obj = b.rigidbody->gameObject();
    return obj == b.owner->gameObject() ? nullptr : obj;
}

enum class Quick { Apart, Touching, Unknown };

bool IsBox(const btCollisionShape* s) {
    return s->getShapeType() == BOX_SHAPE_PROXYTYPE;
}
bool IsSphere(const btCollisionShape* s) {
    return s->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

Quick SphereSphere(const btSphereShape& a, const btTransform& ta, const btSphereShape& b, const btTransform& tb) {
    const btScalar reach = a.getRadius() + b.getRadius() + kTouchDistance;
    return (tb.getOrigin() - ta.getOrigin()).length2() <= reach * reach ? Quick::Touching : Quick::Apart;
}

Quick SphereBox(const btSphereShape& s, const btTransform& ts, const btBoxShape& box, const btTransform& tb) {
    const btVector3 p = tb.invXform(ts.getOrigin());
    const btVector3 h = box.getHalfExtentsWithMargin();
    const btVector3 nearest(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                            std::clamp(p.z(), -h.z(), h.z()));
    const btScalar reach = s.getRadius() + kTouchDistance;
    return (p - nearest).length2() <= reach * reach ? Quick::Touching : Quick::Apart;
}

// Separating axes of two oriented boxes: the 3 + 3 face normals and the 9 edge cross products.
Quick BoxBox(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb) {
    const btVector3 ea = a.getHalfExtentsWithMargin(), eb = b.getHalfExtentsWithMargin();
    const btMatrix3x3& ba = ta.getBasis();
    const btMatrix3x3& bb = tb.getBasis();
    btScalar r[3][3], ar[3][3];
    // Near-parallel edges make cross axes vanish; the small term keeps them from deciding.
    constexpr btScalar kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ba.getColumn(i).dot(bb.getColumn(j));
            ar[i][j] = std::abs(r[i][j]) + kParallel;
        }
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    const btScalar t[3] = {d.dot(ba.getColumn(0)), d.dot(ba.getColumn(1)), d.dot(ba.getColumn(2))};
    const btScalar e = kTouchDistance;
    for (int i = 0; i < 3; ++i)
        if (std::abs(t[i]) > ea[i] + eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2] + e)
            return Quick::Apart;
    for (int j = 0; j < 3; ++j)
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >
            eb[j] + ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j] + e)
            return Quick::Apart;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j];
            const btScalar rb = eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb + e) return Quick::Apart;
        }
    }
    return Quick::Touching;
}

Quick QuickTouch(const btCollisionShape* sa, const btTransform& ta, const btCollisionShape* sb,
                 const btTransform& tb) {
    if (IsSphere(sa) && IsSphere(sb))
        return SphereSphere(*static_cast<const btSphereShape*>(sa), ta, *static_cast<const btSphereShape*>(sb), tb);
    if (IsSphere(sa) && IsBox(sb))
        return SphereBox(*static_cast<const btSphereShape*>(sa), ta, *static_cast<const btBoxShape*>(sb), tb);
    if (IsBox(sa) && IsSphere(sb))
        return SphereBox(*static_cast<const btSphereShape*>(sb), tb, *static_cast<const btBoxShape*>(sa), ta);
    if (IsBox(sa) && IsBox(sb))
        return BoxBox(*static_cast<const btBoxShape*>(sa), ta, *static_cast<const btBoxShape*>(sb), tb);
    return Quick::Unknown;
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
    // Another collision matrix may join or part any pair: every collider a body carries looks again.
    if (m->layerMatrixRevision != Physics::LayerCollisionRevision()) {
        m->layerMatrixRevision = Physics::LayerCollisionRevision();
        for (Rigidbody* body : m->bodies)
            for (Collider* c : body->m_colliders)
                MarkOverlapsChanged(*c);
    }
    if (m->overlapsChanged.empty() && m->triggers.size() == 0) return;
    std::vector<uint32_t>& changedIds = m->changedIds;
    std::vector<detail::TriggerPairs::Overlap>& overlaps = m->overlaps;
    changedIds.clear();
    overlaps.clear();
    const btVector3 pad(10 * kTouchDistance, 10 * kTouchDistance, 10 * kTouchDistance);
    for (Collider* c : m->overlapsChanged) {
        detail::ColliderBody& self = *c->m_body;
        changedIds.push_back(self.id);
        if (!self.inWorld) continue;
        btVector3 lo, hi;
        self.shape()->getAabb(self.object.getWorldTransform(), lo, hi);
        m->candidates.clear();
        Candidates near(self, Physics::LayerCollisionMask(self.layer), m->candidates);
        const btDbvtVolume box = btDbvtVolume::FromMM(lo - pad, hi + pad);
        for (btDbvt& tree : m->broadphase.m_sets)
            tree.collideTVNoStackAlloc(tree.m_root, box, m->queryStack, near);
        GameObject* selfBody = CarrierObject(self);
        for (const detail::ColliderBody* other : m->candidates) {
            if (!Touching(self, *other)) continue;
            GameObject* otherBody = CarrierObject(*other);
            if (self.id < other->id)
                overlaps.push_back({self.id, other->id, self.owner, other->owner, selfBody, otherBody});
            else
                overlaps.push_back({other->id, self.id, other->owner, self.owner, otherBody, selfBody});
        }
    }
    // Cleared only now: the queries above read the flags to report each pair once.
    for (Collider* c : m->overlapsChanged)
        c->m_body->overlapsChanged = false;
    m->overlapsChanged.clear();
    m->triggers.Update(changedIds, overlaps, true);
}

bool PhysicsWorld::Touching(const detail::ColliderBody& a, const detail::ColliderBody& b) {
    const btCollisionShape* sa = a.shape();
    const btCollisionShape* sb = b.shape();
    if (sa->isConvex() && sb->isConvex()) {
        const btTransform& ta = a.object.getWorldTransform();
        const btTransform& tb = b.object.getWorldTransform();
        const Quick quick = QuickTouch(sa, ta, sb, tb);
        if (quick != Quick::Unknown) return quick == Quick::Touching;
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
