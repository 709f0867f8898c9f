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
class Scene;
class Transform;

// One broadphase for every collider. Objects carry their layer as the collision group; pairs are
// never cached: bodies ask the broadphase for what touches them. A sync looks only at what the
// scene reports as moved, at colliders whose shape changed and at those whose carrying body may
// have changed, so static colliders cost nothing per step unless they move. Trigger pairs
// persist: only colliders that changed ask the broadphase again.
struct PhysicsWorld::Impl {
    // Bullet's default pools hold 4,096 contact manifolds and as many algorithms (over 4 MB) for a
    // dynamics world's cached pairs; here a test makes one or two and frees them at once.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 64;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::unordered_map<const GameObject*, Rigidbody*> bodyByObject;
    std::unordered_map<const GameObject*, std::vector<Collider*>> collidersOf;
    detail::TriggerPairs triggers;

    Scene* scene = nullptr;          // whose moves the world listens to
    std::vector<Transform*> moved;   // taken from the scene at each sync
    std::vector<Collider*> toSync;   // shape changed, or the carrying body may have changed
    std::vector<Transform*> newBodies; // objects that gained a rigid body: their subtree re-attaches
    std::vector<Collider*> overlapsChanged; // their trigger overlaps are looked up at the next step
    uint64_t layerMatrixRevision = 0;
    // Reused by every trigger update.
    std::vector<uint32_t> changedIds;
    std::vector<detail::TriggerPairs::Overlap> overlaps;
    std::vector<const detail::ColliderBody*> candidates;
    btNodeStack queryStack; // reused by the trigger queries
    uint32_t nextId = 0;
    size_t addedSinceRebuild = 0; // colliders put into the bounds tree since it was last rebuilt
    size_t movedSinceStep = 0;    // bounds updated since the last step
    bool wakeAll = false;            // something bodies may rest on changed
    uint64_t steps = 0;
};

} // namespace engine
