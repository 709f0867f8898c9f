/*
 * Collects vertices on the CPU and, on Flush, streams them into one vertex buffer and draws them
 * as triangles. The GL objects live from constructor to destructor, so a GL context must be
 * current at both ends.
 */
#include "engine/sdl/GLDynamicBatch.h"

namespace engine::sdl {

GLDynamicBatch::GLDynamicBatch() {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    SetVertexLayout();
    glBindVertexArray(0);
}

GLDynamicBatch::~GLDynamicBatch() {
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

void GLDynamicBatch::Quad(const GLVertex& a, const GLVertex& b, const GLVertex& c, const GLVertex& d) {
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void GLDynamicBatch::Flush() {
    if (m_vertices.empty()) return;
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const size_t bytes = m_vertices.size() * sizeof(GLVertex);
    // Doubling leaves room to grow: a batch of 1000 bytes reserves 2000, and later batches up to
    // 2000 keep that size. The capacity never shrinks.
    if (bytes > m_capacity) m_capacity = bytes * 2;
    // Fresh storage each time, so the driver need not wait for draws still reading the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    m_vertices.clear();
}

} // namespace engine::sdl
