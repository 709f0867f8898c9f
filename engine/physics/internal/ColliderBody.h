#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletHeaders.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

// A collider's side in the collision world: its Bullet object and shape, and what the world
// last synced from the scene. Bullet objects point back here through their user pointer.
struct ColliderBody {
    explicit ColliderBody(Collider* owner);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    // Builds the shape for the collider's parameters at this lossy scale; false when there is
    // nothing to collide with (an empty mesh).
    bool RebuildShape(const glm::vec3& scale);
    // Rebuilds only when the parameters or the scale differ from the shape's.
    bool EnsureShape(const glm::vec3& scale);
    btCollisionShape* shape() const { return m_active; }
    // World transform of the shape for an object pose (the collider's centre applied).
    btTransform ShapeTransform(const Collider::Pose& pose) const;

    static ColliderBody* From(const btCollisionObject* object) {
        return static_cast<ColliderBody*>(object->getUserPointer());
    }

    Collider* owner;
    btCollisionObject object;
    bool shapeDirty = true;

    // Kept by the world.
    uint32_t id = 0;
    size_t slot = 0;
    bool inWorld = false;
    bool synced = false;
    uint64_t syncedStamp = 0;
    Collider::Pose pose;
    int layer = 0;
    bool loggedBadLayer = false;
    Rigidbody* rigidbody = nullptr;
    // Moved, reshaped or requalified since the last trigger update: its overlaps are looked up
    // again then; every other collider's pairs carry on as they were.
    bool overlapsChanged = false;

private:
    btCollisionShape* m_active = nullptr;
    glm::vec3 m_builtScale{-1.0f};
    uint64_t m_builtMeshRevision = 0;
    std::unique_ptr<btCollisionShape> m_primitive;
    std::vector<float> m_meshVertices;
    std::vector<int> m_meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> m_meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> m_meshShape;
    std::unique_ptr<btScaledBvhTriangleMeshShape> m_scaledMesh;
};

} // namespace engine::detail
