/*
 * Ties a shape to its object's life and transform: enabling registers it with the scene's
 * PhysicsWorld, disabling or destroying takes it out. The calls into the world are skipped while
 * m_world is null. Public queries pair the current pose with the subclass's BoundsAt or
 * ClosestPointAt, so they work on unregistered colliders too.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::Collider() : m_body(std::make_unique<detail::ColliderBody>(this)) {}

Collider::~Collider() {
    // Normally OnDisable has left the world already; a collider half torn down sends no events.
    if (m_world) m_world->Unregister(this, false);
}

void Collider::SetIsTrigger(bool on) {
    if (on == m_isTrigger) return;
    m_isTrigger = on;
    if (m_world) m_world->MarkOverlapsChanged(*this);
}

void Collider::OnEnable() {
    if (Scene* s = scene()) s->System<PhysicsWorld>().Register(this);
}

void Collider::OnDisable() {
    if (m_world) m_world->Unregister(this);
}

void Collider::OnDestroy() {
    if (m_world) m_world->Unregister(this);
}

void Collider::MarkShapeDirty() {
    // The flag is set even outside a world, so a change made while disabled is still recorded on
    // the body.
    m_body->shapeDirty = true;
    if (m_world) m_world->MarkShapeDirty(this);
}

Collider::Pose Collider::CurrentPose() const {
    const Transform* t = transform();
    // Without a transform the default pose applies: origin, no rotation, unit scale.
    if (!t) return {};
    return {t->position(), t->rotation(), t->lossyScale()};
}

Bounds Collider::bounds() const {
    return BoundsAt(CurrentPose());
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, and a disabled body does not end it: an
    // active one further up is still found.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    return ClosestPointAt(point, CurrentPose());
}

glm::vec3 Collider::ClosestPointOnBounds(const glm::vec3& point) const {
    return bounds().ClosestPoint(point);
}

} // namespace engine
