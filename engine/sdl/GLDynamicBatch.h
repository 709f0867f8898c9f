#pragma once
// Vertices rebuilt every frame (particles, trails, texts, canvases), streamed through one buffer.
#include <vector>

#include <epoxy/gl.h>

#include "engine/sdl/GLVertex.h"

namespace engine::sdl {

class GLDynamicBatch {
public:
    GLDynamicBatch();
    ~GLDynamicBatch();
    GLDynamicBatch(const GLDynamicBatch&) = delete;
    GLDynamicBatch& operator=(const GLDynamicBatch&) = delete;

    std::vector<GLVertex>& vertices() { return m_vertices; }
    // Two triangles: a b c, a c d (corners in order around the quad).
    void Quad(const GLVertex& a, const GLVertex& b, const GLVertex& c, const GLVertex& d);
    bool empty() const { return m_vertices.empty(); }
    // Draws the collected triangles with the bound program and state, then empties the batch.
    void Flush();

private:
    GLuint m_vao = 0;
    GLuint m_vbo = 0;
    size_t m_capacity = 0;
    std::vector<GLVertex> m_vertices;
};

} // namespace engine::sdl
