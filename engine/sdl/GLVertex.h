#pragma once
// The one vertex layout every draw uses: position, normal, uv, colour.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::sdl {

struct GLVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// Attribute locations: 0 position, 1 normal, 2 uv, 3 colour (for the bound VAO and array buffer).
void SetVertexLayout();

} // namespace engine::sdl
