/*
 * Stores an indexed triangle list and answers nearest-point and bounds queries on it. SetMesh
 * filters the input once, so later code can index m_vertices through m_indices without range
 * checks, and then refreshes the local bounds and the revision. The nearest-point query walks the
 * whole list, so its cost grows with the triangle count.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // The dot products tell which region of the triangle p projects to: corners and edges are
    // tested first and return early, and what remains lies over the face.
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 / (d1 - d3) is the fraction along ab: with ab 4 long and p level with a spot 1 from a, d1
    // = 4 and d3 = -12, giving 4 / 16 = 0.25.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are the unscaled weights of a, b and c; dividing by their sum makes them add
    // up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

glm::mat4 PoseMatrix(const Collider::Pose& pose) {
    // Read right to left for a vertex: scale, then rotate, then translate, the same order the box
    // and capsule use for their centres.
    return glm::scale(glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation),
                      pose.scale);
}

} // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    const std::string name = gameObject() ? gameObject()->name : std::string("?");
    if (indices.size() % 3 != 0) {
        Log::Warn("MeshCollider: '" + name + "' has " + std::to_string(indices.size()) +
                  " indices, not a multiple of 3; the last partial triangle is dropped");
        // Seven indices become six, so the loop below can read i + 1 and i + 2 without running
        // past the end.
        indices.resize(indices.size() - indices.size() % 3);
    }
    size_t dropped = 0;
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    // This has to come before the move below, as the message reads vertices.size().
    if (dropped > 0)
        Log::Warn("MeshCollider: '" + name + "' dropped " + std::to_string(dropped) +
                  " triangles whose indices point past its " + std::to_string(vertices.size()) + " vertices");
    m_vertices = std::move(vertices);
    m_indices = std::move(kept);
    m_localBounds = Bounds();
    if (!m_vertices.empty()) {
        // Starting from a real vertex rather than zero keeps the origin out of the bounds of a
        // mesh that lies away from it. Vertices that no triangle uses still count.
        glm::vec3 lo = m_vertices.front(), hi = m_vertices.front();
        for (const glm::vec3& v : m_vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        m_localBounds.SetMinMax(lo, hi);
    }
    ++m_revision;
    MarkShapeDirty();
}

void MeshCollider::SetMesh(const Mesh& mesh) {
    SetMesh(mesh.positions, mesh.indices);
}

glm::vec3 MeshCollider::ClosestPointAt(const glm::vec3& point, const Pose& pose) const {
    // With no triangles there is no surface to measure, so the object's position stands in.
    if (m_indices.empty()) return pose.position;
    const glm::mat4 m = PoseMatrix(pose);
    // Corners are moved to world space instead of moving the point to local space, because uneven
    // scale changes which point is nearest.
    auto world = [&](uint32_t i) { return glm::vec3(m * glm::vec4(m_vertices[i], 1.0f)); };
    glm::vec3 best = point;
    float bestDist = std::numeric_limits<float>::max();
    for (size_t i = 0; i < m_indices.size(); i += 3) {
        const glm::vec3 q =
            ClosestOnTriangle(point, world(m_indices[i]), world(m_indices[i + 1]), world(m_indices[i + 2]));
        const glm::vec3 d = q - point;
        // Squared distance ranks the candidates the same way and saves a square root per triangle.
        const float dist = glm::dot(d, d);
        if (dist < bestDist) {
            bestDist = dist;
            best = q;
        }
    }
    return best;
}

Bounds MeshCollider::BoundsAt(const Pose& pose) const {
    if (m_vertices.empty()) return Bounds(pose.position, glm::vec3(0.0f));
    // The local box is transformed as a whole, so the cost does not depend on the vertex count.
    return m_localBounds.Transformed(PoseMatrix(pose));
}

} // namespace engine
