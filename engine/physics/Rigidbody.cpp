/*
 * Registers a body with its scene's PhysicsWorld on enable and takes it out on disable, on destroy
 * or in the destructor, whichever finds m_world set. Between those, the methods only change stored
 * state: impulses alter m_velocity at once, while forces gather in m_pendingAcceleration. Changes
 * that could set a resting body moving also wake it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (m_world) m_world->Unregister(this);
}

void Rigidbody::OnEnable() {
    if (Scene* s = scene()) s->System<PhysicsWorld>().Register(this);
}

void Rigidbody::OnDisable() {
    if (m_world) m_world->Unregister(this);
}

void Rigidbody::OnDestroy() {
    if (m_world) m_world->Unregister(this);
}

void Rigidbody::SetMass(float kg) {
    // Negated so that NaN is refused too. m_mass stays above zero, which the divisions in AddForce
    // need.
    if (!(kg > 0.0f)) {
        Log::Warn("Rigidbody: mass " + std::to_string(kg) + " on '" +
                  (gameObject() ? gameObject()->name : std::string("?")) + "' refused; it stays " +
                  std::to_string(m_mass));
        return;
    }
    m_mass = kg;
}

void Rigidbody::SetIsKinematic(bool on) {
    m_isKinematic = on;
    WakeUp();
}

void Rigidbody::SetUseGravity(bool on) {
    m_useGravity = on;
    WakeUp();
}

void Rigidbody::SetDrag(float perSecond) {
    m_drag = perSecond > 0.0f ? perSecond : 0.0f;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    m_velocity = v;
    // Zeroing the velocity does not wake a sleeping body.
    if (v != glm::vec3(0.0f)) WakeUp();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        // Forces add up until they are consumed: 10 on a mass of 2 adds an acceleration of 5.
        m_pendingAcceleration += force / m_mass;
        break;
    case ForceMode::Acceleration:
        m_pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        m_velocity += force / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_velocity += force;
        break;
    }
    WakeUp();
}

void Rigidbody::WakeUp() {
    m_sleeping = false;
    m_restSteps = 0;
    m_restTime = 0.0f;
}

void Rigidbody::Sleep() {
    m_sleeping = true;
    m_velocity = glm::vec3(0.0f);
    m_restSteps = 0;
    m_restTime = 0.0f;
}

glm::vec3 Rigidbody::position() const {
    return transform() ? transform()->position() : glm::vec3(0.0f);
}

} // namespace engine
