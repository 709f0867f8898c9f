#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/internal/BulletHeaders.h"

namespace engine::detail {

// The deepest point a contact test reports, as the direction that moves one object (the probe)
// out of what it touches: the penetration query and the push-out of resting bodies both read it.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject* probe) : m_probe(probe) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float penetration = -static_cast<float>(cp.getDistance());
        if (penetration > depth) {
            depth = penetration;
            const glm::vec3 n = ToGlm(cp.m_normalWorldOnB);
            direction = w0->getCollisionObject() == m_probe ? n : -n;
        }
        return 0;
    }

    float depth = 0.0f;
    glm::vec3 direction{0.0f};

private:
    const btCollisionObject* m_probe;
};

} // namespace engine::detail
