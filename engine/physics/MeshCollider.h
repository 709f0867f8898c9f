#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// A static triangle mesh (island ground, large scenery). Triangles are solid from both sides for
// ray casts; two mesh colliders never collide with each other.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;

    // Copies the triangles. Indices past the vertices and a trailing partial triangle are dropped
    // with a log line.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    void SetMesh(const Mesh& mesh);
    const std::vector<glm::vec3>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    size_t triangleCount() const { return m_indices.size() / 3; }
    // Bumped by every SetMesh, so the physics shape is rebuilt only when the triangles change.
    uint64_t meshRevision() const { return m_revision; }
    const Bounds& localBounds() const { return m_localBounds; }

    Shape shape() const override { return Shape::Mesh; }
    glm::vec3 ClosestPointAt(const glm::vec3& point, const Pose& pose) const override;
    Bounds BoundsAt(const Pose& pose) const override;

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<uint32_t> m_indices;
    Bounds m_localBounds;
    uint64_t m_revision = 0;
};

} // namespace engine
