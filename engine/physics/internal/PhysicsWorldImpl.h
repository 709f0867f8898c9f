#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletHeaders.h"
#include "engine/physics/internal/TriggerPairs.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One broadphase for every collider. Objects carry their layer as the collision group; pairs are
// never cached: bodies ask the broadphase for what touches them, so static colliders cost
// nothing per step unless they move.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::unordered_map<const GameObject*, Rigidbody*> bodyByObject;
    detail::TriggerPairs triggers;

    uint32_t nextId = 0;
    uint64_t syncedStamp = ~uint64_t(0); // transform stamp at the last full sync
    bool attachDirty = true;             // rigid bodies came or went
    bool shapesDirty = true;             // a collider's shape parameters changed
    bool wakeAll = false;                // something bodies may rest on changed
    uint64_t steps = 0;
};

} // namespace engine
