#pragma once
// Triangle meshes made procedurally (content/ builds animals, trees and islands from primitives).
//
// Winding: seen from the front, a triangle's corners run clockwise in our left-handed space,
// which is the same as saying the plain cross product (b - a) x (c - a) points out of the front.
// A host that draws through Camera::projectionMatrix() therefore culls with front faces clockwise.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // one per position, or empty
    std::vector<glm::vec2> uvs;     // one per position, or empty
    std::vector<Color> colors;      // one per position, or empty (white)
    std::vector<uint32_t> indices;  // three per triangle

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    const Bounds& bounds() const { return m_bounds; }

    void RecalculateBounds();
    // Smooth normals from the triangles' areas (shared corners average).
    void RecalculateNormals();
    // Drops indices that point past the vertices, and uv/colour/normal lists of the wrong length;
    // false (with a log line) when something had to be fixed.
    bool Validate();
    // Marks the data as changed so hosts upload it again.
    void MarkChanged() { ++m_revision; }
    uint64_t revision() const { return m_revision; }
    uint64_t id() const { return m_id; }

    Mesh();

    // Primitives, centred on the origin unless said otherwise, with normals and uvs.
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    // Radius 0.5; segments around (rings = segments / 2), at least 3.
    static std::shared_ptr<Mesh> Sphere(int segments = 16);
    // Radius 0.5, height 2 along Y.
    static std::shared_ptr<Mesh> Cylinder(int segments = 16);
    // Radius 0.5, total height 2 along Y.
    static std::shared_ptr<Mesh> Capsule(int segments = 16);
    // Base radius 0.5 at y = -0.5, apex at y = +0.5.
    static std::shared_ptr<Mesh> Cone(int segments = 16);
    // 10 x 10 in the XZ plane facing +Y, subdivided into cells x cells.
    static std::shared_ptr<Mesh> Plane(int cells = 10);
    // 1 x 1 in the XY plane facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad();

private:
    Bounds m_bounds;
    uint64_t m_revision = 1;
    uint64_t m_id = 0;
};

} // namespace engine
