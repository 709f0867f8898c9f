/*
 * Appends transformed copies of meshes to one growing mesh, then hands it over as a new shared
 * object. Both placement overloads of Add end in the matrix overload, which turns positions,
 * normals and triangle corners into the combined mesh's terms. Every vertex gets a normal, uv and
 * colour, so those lists stay as long as the positions. Build moves the lists out, so the builder
 * can start on another mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"

namespace engine {

glm::mat4 MeshBuilder::Compose(const glm::vec3& position, const glm::vec3& eulerDegrees,
                               const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(Transform::EulerToQuat(eulerDegrees));
    return glm::scale(m, scale);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const glm::mat4& transform, std::optional<Color> color) {
    // Taken before any vertex is appended: with 24 vertices present, the source's corner 2 becomes
    // 26.
    const uint32_t base = static_cast<uint32_t>(m_mesh.positions.size());
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling by (2, 1, 1)
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // Scale (-1, 1, 1) gives -1, while two negative axes give +1 and keep the winding.
    const bool mirrored = glm::determinant(linear) < 0.0f;

    std::vector<glm::vec3> sourceNormals = mesh.normals;
    // The source is const, so missing or mismatched normals are worked out on a copy.
    if (sourceNormals.size() != mesh.positions.size()) {
        Mesh copy = mesh;
        copy.RecalculateNormals();
        sourceNormals = copy.normals;
    }
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        m_mesh.positions.push_back(glm::vec3(transform * glm::vec4(mesh.positions[i], 1.0f)));
        const glm::vec3 n = normalMatrix * sourceNormals[i];
        const float len = glm::length(n);
        m_mesh.normals.push_back(len > 1e-12f ? n / len : glm::vec3(0, 1, 0));
        m_mesh.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f));
        if (color)
            m_mesh.colors.push_back(*color);
        else
            m_mesh.colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : colors::white);
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // Checked before base is added, since afterwards a bad index could land on another
        // primitive's vertex.
        if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) continue;
        // A mirroring transform turns faces inside out unless the corners are swapped.
        if (mirrored)
            m_mesh.indices.insert(m_mesh.indices.end(), {base + a, base + c, base + b});
        else
            m_mesh.indices.insert(m_mesh.indices.end(), {base + a, base + b, base + c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const glm::vec3& position, const glm::vec3& eulerDegrees,
                              const glm::vec3& scale, std::optional<Color> color) {
    return Add(mesh, Compose(position, eulerDegrees, scale), color);
}

MeshBuilder& MeshBuilder::Add(const std::shared_ptr<Mesh>& mesh, const glm::vec3& position,
                              const glm::vec3& eulerDegrees, const glm::vec3& scale,
                              std::optional<Color> color) {
    // A null mesh adds nothing and the call chain carries on.
    if (!mesh) return *this;
    return Add(*mesh, position, eulerDegrees, scale, color);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto out = std::make_shared<Mesh>();
    out->name = std::move(name);
    out->positions = std::move(m_mesh.positions);
    out->normals = std::move(m_mesh.normals);
    out->uvs = std::move(m_mesh.uvs);
    out->colors = std::move(m_mesh.colors);
    out->indices = std::move(m_mesh.indices);
    // Grown a primitive at a time, the lists hold up to twice their size; every beast and tree
    // keeps its mesh for good.
    out->positions.shrink_to_fit();
    out->normals.shrink_to_fit();
    out->uvs.shrink_to_fit();
    out->colors.shrink_to_fit();
    out->indices.shrink_to_fit();
    out->RecalculateBounds();
    m_mesh = Mesh();
    return out;
}

} // namespace engine
