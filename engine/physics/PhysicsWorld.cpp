#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

int LayerGroup(int layer) {
    return static_cast<int>(1u << layer);
}

bool SamePose(const Collider::Pose& a, const Collider::Pose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

bool SendsCallbacks(const Component& c) {
    return !(c.scene() && c.scene()->isTearingDown());
}

} // namespace

PhysicsWorld::PhysicsWorld() : m(std::make_unique<Impl>()) {
    // Only objects that moved get their bounds refreshed, one by one, during the sync.
    m->world.setForceUpdateAllAabbs(false);
    // Pairs are never cached, so the broadphase need not look for new ones when a bound moves.
    m->broadphase.m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() {
    // The scene destroys its objects before its systems; this only guards against stragglers.
    for (Collider* c : m->colliders) {
        if (c->m_body->inWorld) m->world.removeCollisionObject(&c->m_body->object);
        c->m_body->inWorld = false;
        c->m_body->rigidbody = nullptr;
        c->m_world = nullptr;
    }
    for (Rigidbody* b : m->bodies) {
        b->m_world = nullptr;
        b->m_colliders.clear();
    }
}

void PhysicsWorld::OnPhase(FramePhase phase, Scene& /*scene*/) {
    if (phase == FramePhase::Physics) Step(Time::deltaTime);
}

void PhysicsWorld::Step(float deltaTime) {
    SyncAll();
    if (!(deltaTime > 0.0f)) return;
    ++m->steps;
    // Many colliders added at once (a scene or an island built) leave the bounds tree lopsided, and
    // every query pays for that: rebuild it whole then. Otherwise it is rebalanced a little for
    // what moved since the last step, so static colliders add nothing here.
    btDbvt& tree = m->broadphase.m_sets[0];
    if (m->addedSinceRebuild > 32 && m->addedSinceRebuild * 8 > static_cast<size_t>(tree.m_leaves)) {
        tree.optimizeTopDown();
        m->addedSinceRebuild = 0;
    } else {
        tree.optimizeIncremental(1 + m->movedSinceStep / 16);
    }
    m->movedSinceStep = 0;
    MoveBodies(deltaTime);
    UpdateTriggers();
}

void PhysicsWorld::SyncTransforms() {
    SyncAll();
}

size_t PhysicsWorld::colliderCount() const {
    return m->colliders.size();
}
size_t PhysicsWorld::bodyCount() const {
    return m->bodies.size();
}
size_t PhysicsWorld::triggerPairCount() const {
    return m->triggers.size();
}
uint64_t PhysicsWorld::stepCount() const {
    return m->steps;
}

// --- registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
    if (c->m_world == this) return;
    detail::ColliderBody& b = *c->m_body;
    b.id = ++m->nextId;
    b.slot = m->colliders.size();
    b.synced = false;
    b.rigidbody = nullptr;
    m->colliders.push_back(c);
    m->collidersOf[c->gameObject()].push_back(c);
    c->m_world = this;
    if (!m->scene && c->scene()) {
        m->scene = c->scene();
        m->scene->ListenForMoves();
    }
    SyncCollider(*c, true);
    m->wakeAll = true;
}

void PhysicsWorld::Unregister(Collider* c, bool sendEvents) {
    if (c->m_world != this) return;
    detail::ColliderBody& b = *c->m_body;
    if (b.inWorld) m->world.removeCollisionObject(&b.object);
    b.inWorld = false;
    Attach(*c, nullptr);
    Collider* last = m->colliders.back();
    m->colliders[b.slot] = last;
    last->m_body->slot = b.slot;
    m->colliders.pop_back();
    if (auto it = m->collidersOf.find(c->gameObject()); it != m->collidersOf.end()) {
        std::erase(it->second, c);
        if (it->second.empty()) m->collidersOf.erase(it);
    }
    std::erase(m->toSync, c);
    if (b.overlapsChanged) std::erase(m->overlapsChanged, c);
    b.overlapsChanged = false;
    c->m_world = nullptr;
    m->wakeAll = true;
    m->triggers.Remove(c, b.id, sendEvents && SendsCallbacks(*c));
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (body->m_world == this) return;
    auto [it, inserted] = m->bodyByObject.emplace(body->gameObject(), body);
    if (!inserted) {
        Log::Warn("Rigidbody: '" + body->gameObject()->name +
                  "' already has a rigid body; the second is ignored");
        return;
    }
    m->bodies.push_back(body);
    body->m_world = this;
    body->m_lastPosition = body->transform()->position();
    body->m_sleeping = false;
    body->m_restSteps = 0;
    body->m_restTime = 0.0f;
    m->newBodies.push_back(body->transform());
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    if (body->m_world != this) return;
    std::erase(m->bodies, body);
    m->bodyByObject.erase(body->gameObject());
    std::erase(m->newBodies, body->transform());
    // Its colliders may belong to a body further up now.
    for (Collider* c : body->m_colliders) {
        c->m_body->rigidbody = nullptr;
        m->toSync.push_back(c);
        MarkOverlapsChanged(*c);
    }
    body->m_colliders.clear();
    body->m_world = nullptr;
}

void PhysicsWorld::MarkShapeDirty(Collider* collider) {
    m->toSync.push_back(collider);
}

void PhysicsWorld::MarkOverlapsChanged(Collider& collider) {
    detail::ColliderBody& b = *collider.m_body;
    if (b.overlapsChanged) return;
    b.overlapsChanged = true;
    m->overlapsChanged.push_back(&collider);
}

// --- sync -----------------------------------------------------------------------------------

void PhysicsWorld::SyncAll() {
    // Queries come often; when nothing moved and no body or shape changed there is nothing to do.
    if (m->scene) m->scene->TakeMoves(m->moved);
    if (m->moved.empty() && m->toSync.empty() && m->newBodies.empty()) return;
    // Syncs may queue more work (a re-attached collider); take the lists first.
    std::vector<Transform*> newBodies;
    newBodies.swap(m->newBodies);
    std::vector<Collider*> toSync;
    toSync.swap(m->toSync);
    for (const Transform* t : newBodies)
        SyncSubtree(*t, true);
    for (Collider* c : toSync)
        if (c->m_world == this) SyncCollider(*c, true);
    for (const Transform* t : m->moved)
        SyncSubtree(*t, false);
    m->moved.clear();
}

void PhysicsWorld::SyncSubtree(const Transform& t, bool findBody) {
    if (auto it = m->collidersOf.find(t.gameObject()); it != m->collidersOf.end()) {
        // By index: a sync may re-attach colliders, which never adds or removes any here.
        const std::vector<Collider*>& list = it->second;
        for (size_t i = 0; i < list.size(); ++i)
            SyncCollider(*list[i], findBody);
    }
    for (const Transform* child : t.children())
        SyncSubtree(*child, findBody);
}

void PhysicsWorld::SyncCollider(Collider& c, bool findBody) {
    detail::ColliderBody& b = *c.m_body;
    const Transform* t = c.transform();
    uint64_t stamp = 0;
    for (const Transform* x = t; x; x = x->parent())
        stamp = std::max(stamp, x->changeStamp());
    const bool moved = !b.synced || stamp > b.syncedStamp;

    // A move may be a new parent, so the carrying body is looked up again.
    if (moved || findBody) {
        Rigidbody* body = FindBody(t);
        if (body != b.rigidbody) Attach(c, body);
    }

    int layer = c.gameObject()->layer;
    if (!Layers::IsValid(layer)) {
        if (!b.loggedBadLayer)
            Log::Warn("Collider: '" + c.gameObject()->name + "' has layer " + std::to_string(layer) +
                      ", outside 0..31; it is treated as Default");
        b.loggedBadLayer = true;
        layer = Layers::kDefault;
    }
    if (layer != b.layer) {
        b.layer = layer;
        if (b.inWorld) b.object.getBroadphaseHandle()->m_collisionFilterGroup = LayerGroup(layer);
        MarkOverlapsChanged(c);
    }

    if (moved || b.shapeDirty) {
        const Collider::Pose pose = c.CurrentPose();
        const bool rebuilt = b.shapeDirty || pose.scale != b.pose.scale || !b.synced;
        if (rebuilt) b.EnsureShape(pose.scale);
        if (rebuilt || !SamePose(pose, b.pose)) {
            b.pose = pose;
            b.object.setWorldTransform(b.ShapeTransform(pose));
            PlaceInWorld(c);
            MarkOverlapsChanged(c);
            if (!b.rigidbody) m->wakeAll = true; // something a body may rest on moved
        }
    }
    b.syncedStamp = Transform::LatestChangeStamp();
    b.synced = true;
}

void PhysicsWorld::PlaceInWorld(Collider& c) {
    detail::ColliderBody& b = *c.m_body;
    const bool wanted = b.shape() != nullptr;
    if (wanted && !b.inWorld) {
        m->world.addCollisionObject(&b.object, LayerGroup(b.layer), -1);
        b.inWorld = true;
        ++m->addedSinceRebuild;
    } else if (!wanted && b.inWorld) {
        m->world.removeCollisionObject(&b.object);
        b.inWorld = false;
    } else if (b.inWorld) {
        m->world.updateSingleAabb(&b.object);
        ++m->movedSinceStep;
    }
}

void PhysicsWorld::SyncBodyColliders(Rigidbody& body) {
    // A copy: a sync may re-attach colliders and so edit the list.
    if (body.m_colliders.size() == 1) {
        SyncCollider(*body.m_colliders.front(), false);
        return;
    }
    const std::vector<Collider*> colliders = body.m_colliders;
    for (Collider* c : colliders)
        SyncCollider(*c, false);
}

Rigidbody* PhysicsWorld::FindBody(const Transform* t) const {
    if (m->bodyByObject.empty()) return nullptr;
    for (const Transform* x = t; x; x = x->parent()) {
        auto it = m->bodyByObject.find(x->gameObject());
        if (it != m->bodyByObject.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider& c, Rigidbody* body) {
    detail::ColliderBody& b = *c.m_body;
    if (b.rigidbody == body) return;
    if (b.rigidbody) std::erase(b.rigidbody->m_colliders, &c);
    b.rigidbody = body;
    if (body) body->m_colliders.push_back(&c);
    MarkOverlapsChanged(c);
}

} // namespace engine
