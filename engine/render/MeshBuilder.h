#pragma once
// Combines transformed primitives into one mesh, e.g. a quadruped's body, legs and head.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // Adds the mesh carried through the matrix; colour (when given) replaces the vertex colours.
    MeshBuilder& Add(const Mesh& mesh, const glm::mat4& transform, std::optional<Color> color = std::nullopt);
    // Adds the mesh scaled, then rotated by Euler angles (degrees, Z then X then Y), then moved.
    MeshBuilder& Add(const Mesh& mesh, const glm::vec3& position,
                     const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                     const glm::vec3& scale = glm::vec3(1.0f), std::optional<Color> color = std::nullopt);
    MeshBuilder& Add(const std::shared_ptr<Mesh>& mesh, const glm::vec3& position,
                     const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                     const glm::vec3& scale = glm::vec3(1.0f), std::optional<Color> color = std::nullopt);

    size_t vertexCount() const { return m_mesh.positions.size(); }
    // The combined mesh with its bounds; the builder is empty afterwards.
    std::shared_ptr<Mesh> Build(std::string name = {});

    static glm::mat4 Compose(const glm::vec3& position, const glm::vec3& eulerDegrees,
                             const glm::vec3& scale);

private:
    Mesh m_mesh;
};

} // namespace engine
