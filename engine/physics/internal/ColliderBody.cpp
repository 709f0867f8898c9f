/*
 * Turns a collider's parameters and scale into the Bullet shape its collision object uses.
 * EnsureShape compares the dirty flag and the scale with the last build and calls RebuildShape
 * only on a difference. Boxes, spheres and capsules are made anew each time, while a mesh keeps
 * its triangle tree and gets a scaling wrapper around it. m_active points at whichever shape is in
 * use and owns nothing; the unique_ptr members do.
 */
#include "engine/physics/internal/ColliderBody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::detail {

namespace {

// Bullet keeps convex shapes a margin apart internally; small shapes need a smaller one.
constexpr float kMaxMargin = 0.04f;
constexpr float kMinExtent = 1e-4f;

// Drops signs and lifts flat axes, so (-2, 0, 1) becomes (2, 0.0001, 1) and no shape is built with
// a zero scale.
glm::vec3 SafeScale(const glm::vec3& s) {
    return glm::max(glm::abs(s), glm::vec3(kMinExtent));
}

std::unique_ptr<btCollisionShape> MakeBox(const BoxCollider& box, const glm::vec3& scale) {
    const glm::vec3 half = glm::max(box.WorldHalfExtents(scale), glm::vec3(kMinExtent));
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // A tenth of the thinnest half extent, capped: 0.1 gives a margin of 0.01, and from 0.4
    // upwards it stays at 0.04.
    shape->setMargin(std::min(kMaxMargin, 0.1f * std::min({half.x, half.y, half.z})));
    return shape;
}

std::unique_ptr<btCollisionShape> MakeSphere(const SphereCollider& sphere, const glm::vec3& scale) {
    return std::make_unique<btSphereShape>(std::max(sphere.WorldRadius(scale), kMinExtent));
}

std::unique_ptr<btCollisionShape> MakeCapsule(const CapsuleCollider& capsule, const glm::vec3& scale) {
    const float radius = std::max(capsule.WorldRadius(scale), kMinExtent);
    // Bullet's capsule height is the distance between the cap centres, without the caps, hence the
    // doubled half segment.
    const float segment = 2.0f * capsule.WorldHalfSegment(scale);
    switch (capsule.direction()) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, segment);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, segment);
    default:
        return std::make_unique<btCapsuleShape>(radius, segment);
    }
}

} // namespace

ColliderBody::ColliderBody(Collider* o) : owner(o) {
    object.setUserPointer(this);
}

ColliderBody::~ColliderBody() {
    // The shapes are members declared after the object and so are freed before it; this keeps it
    // from holding a dangling pointer.
    object.setCollisionShape(nullptr);
}

bool ColliderBody::RebuildShape(const glm::vec3& rawScale) {
    const glm::vec3 scale = SafeScale(rawScale);
    m_active = nullptr;
    m_primitive.reset();
    m_scaledMesh.reset();
    switch (owner->shape()) {
    case Collider::Shape::Box:
        m_primitive = MakeBox(static_cast<const BoxCollider&>(*owner), scale);
        break;
    case Collider::Shape::Sphere:
        m_primitive = MakeSphere(static_cast<const SphereCollider&>(*owner), scale);
        break;
    case Collider::Shape::Capsule:
        m_primitive = MakeCapsule(static_cast<const CapsuleCollider&>(*owner), scale);
        break;
    case Collider::Shape::Mesh: {
        const auto& mesh = static_cast<const MeshCollider&>(*owner);
        // The triangle tree is costly to build, so it depends on the mesh revision alone; a new
        // scale only replaces the wrapper below.
        if (!m_meshShape || m_builtMeshRevision != mesh.meshRevision()) {
            // The shape refers to the array and the array to the vertex and index copies, so they
            // go in that order before the copies are refilled.
            m_meshShape.reset();
            m_meshArray.reset();
            m_builtMeshRevision = mesh.meshRevision();
            if (mesh.triangleCount() > 0) {
                // Bullet reads the triangles in place, so it gets a copy of its own.
                m_meshVertices.clear();
                for (const glm::vec3& v : mesh.vertices())
                    m_meshVertices.insert(m_meshVertices.end(), {v.x, v.y, v.z});
                m_meshIndices.assign(mesh.indices().begin(), mesh.indices().end());
                m_meshArray = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(mesh.triangleCount()), m_meshIndices.data(),
                    static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh.vertices().size()),
                    m_meshVertices.data(), static_cast<int>(3 * sizeof(float)));
                m_meshShape = std::make_unique<btBvhTriangleMeshShape>(m_meshArray.get(), true);
            }
        }
        if (m_meshShape) {
            if (scale == glm::vec3(1.0f)) {
                m_active = m_meshShape.get();
            } else {
                m_scaledMesh = std::make_unique<btScaledBvhTriangleMeshShape>(m_meshShape.get(), ToBt(scale));
                m_active = m_scaledMesh.get();
            }
        }
        break;
    }
    }
    if (m_primitive) m_active = m_primitive.get();
    // Stores the scale as passed in, because EnsureShape compares against that. With the adjusted
    // one, a negative scale would look changed at every call.
    m_builtScale = rawScale;
    shapeDirty = false;
    object.setCollisionShape(m_active);
    return m_active != nullptr;
}

bool ColliderBody::EnsureShape(const glm::vec3& scale) {
    if (shapeDirty || scale != m_builtScale) return RebuildShape(scale);
    // An empty mesh keeps returning false here without another build.
    return m_active != nullptr;
}

btTransform ColliderBody::ShapeTransform(const Collider::Pose& pose) const {
    // The centre is scaled before it is rotated: centre (1, 0, 0) at scale 2 lies 2 units along
    // the object's turned x axis.
    const glm::vec3 center = pose.position + pose.rotation * (owner->LocalCenter() * pose.scale);
    return btTransform(ToBt(pose.rotation), ToBt(center));
}

} // namespace engine::detail
