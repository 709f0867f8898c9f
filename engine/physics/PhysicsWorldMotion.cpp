// Rigid body motion: gravity, and resting on non-trigger colliders by pushing out along the
// deepest contact. Enough for dropped items to land on island ground; no rotation or stacking.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/DeepestContact.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kMaxSubstep = 1.0f / 60.0f;
constexpr float kMaxMovePerSubstep = 0.05f; // keeps small items from passing through thin ground
constexpr int kMaxSubsteps = 120;
constexpr int kMaxPushIterations = 4;
constexpr float kMinPush = 1e-5f;
constexpr float kGroundNormalY = 0.5f; // contacts steeper than this do not count as ground
constexpr float kFriction = 0.6f;
constexpr float kSleepSpeed = 0.05f;
// A body sleeps after resting this long (and for more than one step).
constexpr float kTimeToSleep = 0.3f;
constexpr int kStepsToSleep = 2;

glm::vec3 FreeAxes(RigidbodyConstraints c) {
    return {HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

// The deepest contact of one collider with the solid colliders around it, as the direction
// that separates it.
struct PushOutQuery : detail::DeepestContact {
    PushOutQuery(const detail::ColliderBody& self, int mask)
        : DeepestContact(&self.object), m_self(self), m_mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup & m_mask)) return false;
        const auto* other =
            detail::ColliderBody::From(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return other != &m_self && !other->owner->isTrigger() && other->rigidbody != m_self.rigidbody;
    }

private:
    const detail::ColliderBody& m_self;
    int m_mask;
};

} // namespace

void PhysicsWorld::MoveBodies(float dt) {
    const bool wake = m->wakeAll;
    m->wakeAll = false;
    for (size_t i = 0; i < m->bodies.size(); ++i)
        MoveBody(*m->bodies[i], dt, wake);
}

void PhysicsWorld::MoveBody(Rigidbody& body, float dt, bool wake) {
    const glm::vec3 pending = body.m_pendingAcceleration;
    body.m_pendingAcceleration = glm::vec3(0.0f);
    // Code moves kinematic bodies, and the sync brings those moves in; their world position is not
    // worth working out here. Turning one dynamic wakes it, so its stale last position does no harm.
    if (body.m_isKinematic) return;
    Transform* t = body.transform();
    glm::vec3 pos = t->position();
    if (wake || pos != body.m_lastPosition || pending != glm::vec3(0.0f)) body.WakeUp();
    if (body.m_sleeping) return;

    const glm::vec3 free = FreeAxes(body.m_constraints);
    const glm::vec3 accel = pending + (body.m_useGravity ? Physics::gravity : glm::vec3(0.0f));
    glm::vec3 v = body.m_velocity;
    const float reach = (glm::length(v) + glm::length(accel) * dt) * dt;
    const int substeps = std::clamp(std::max(static_cast<int>(std::ceil(dt / kMaxSubstep)),
                                             static_cast<int>(std::ceil(reach / kMaxMovePerSubstep))),
                                    1, kMaxSubsteps);
    const float h = dt / static_cast<float>(substeps);

    bool grounded = false;
    for (int i = 0; i < substeps; ++i) {
        v += accel * h;
        if (body.m_drag > 0.0f) v /= 1.0f + body.m_drag * h;
        v *= free;
        if (v == glm::vec3(0.0f) && i > 0) break;
        pos += v * h;
        t->SetPosition(pos);
        SyncBodyColliders(body);
        glm::vec3 ground(0.0f);
        if (!ResolveContacts(body, pos, v, ground)) continue;
        grounded = true;
        // Sliding friction on the ground, so a dropped item comes to a stop.
        const glm::vec3 tangent = v - ground * glm::dot(v, ground);
        const float speed = glm::length(tangent);
        const float loss = kFriction * glm::length(Physics::gravity) * h;
        v -= speed <= loss ? tangent : tangent * (loss / speed);
    }
    body.m_velocity = v;
    body.m_lastPosition = t->position();

    if (grounded && glm::length(v) < kSleepSpeed) {
        ++body.m_restSteps;
        body.m_restTime += dt;
        if (body.m_restSteps >= kStepsToSleep && body.m_restTime >= kTimeToSleep) body.Sleep();
    } else {
        body.m_restSteps = 0;
        body.m_restTime = 0.0f;
    }
}

bool PhysicsWorld::ResolveContacts(Rigidbody& body, glm::vec3& pos, glm::vec3& v, glm::vec3& groundNormal) {
    const glm::vec3 free = FreeAxes(body.m_constraints);
    bool grounded = false;
    for (int iteration = 0; iteration < kMaxPushIterations; ++iteration) {
        float depth = 0.0f;
        glm::vec3 normal(0.0f);
        for (Collider* c : body.m_colliders) {
            const detail::ColliderBody& b = *c->m_body;
            if (c->isTrigger() || !b.inWorld) continue;
            PushOutQuery query(b, Physics::LayerCollisionMask(b.layer));
            m->world.contactTest(const_cast<btCollisionObject*>(&b.object), query);
            if (query.depth > depth) {
                depth = query.depth;
                normal = query.direction;
            }
        }
        if (depth <= kMinPush) break;
        const glm::vec3 push = normal * depth * free;
        if (glm::length(push) <= kMinPush) break;
        pos += push;
        body.transform()->SetPosition(pos);
        SyncBodyColliders(body);
        const float into = glm::dot(v, normal);
        if (into < 0.0f) v -= normal * into;
        if (normal.y > kGroundNormalY) {
            grounded = true;
            groundNormal = normal;
        }
    }
    return grounded;
}

} // namespace engine
