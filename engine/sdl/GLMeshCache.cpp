/*
 * Uploads meshes and textures to GL on first use and hands out the stored copies afterwards. Both
 * caches work alike: Get finds the entry by id and uploads again when the revision differs or the
 * earlier source is gone, and Collect frees entries whose source has expired. The caches hold weak
 * pointers, so they never keep a mesh or texture alive. A GL context must be current for uploads,
 * sweeps and destruction.
 */
#include "engine/sdl/GLMeshCache.h"

#include <cstddef>
#include <vector>

#include "engine/sdl/GLTextureUnit.h"
#include "engine/sdl/GLVertex.h"

namespace engine::sdl {

// Describes GLVertex to the shaders: position, normal, uv and colour at locations 0 to 3. GL
// records this in the bound vertex array and takes the data from the bound array buffer, so bind
// both first.
void SetVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GLVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GLVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GLVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GLVertex, color)));
}

namespace {
constexpr int kCollectEvery = 120; // frames between sweeps for dead sources
}

GLMeshCache::~GLMeshCache() {
    for (auto& [id, e] : m_entries)
        Release(e.gl);
}

void GLMeshCache::Release(GLMesh& gl) {
    if (gl.vao) glDeleteVertexArrays(1, &gl.vao);
    if (gl.vbo) glDeleteBuffers(1, &gl.vbo);
    if (gl.ibo) glDeleteBuffers(1, &gl.ibo);
    // Resetting the struct clears the deleted names, so a repeated Release deletes nothing.
    gl = GLMesh{};
}

void GLMeshCache::Upload(const Mesh& mesh, GLMesh& gl) {
    const size_t n = mesh.positions.size();
    std::vector<GLVertex> verts(n);
    // An optional array counts only if it has one value per vertex; otherwise the vertices keep
    // GLVertex's defaults.
    const bool hasNormals = mesh.normals.size() == n;
    const bool hasUvs = mesh.uvs.size() == n;
    const bool hasColors = mesh.colors.size() == n;
    for (size_t i = 0; i < n; ++i) {
        verts[i].position = mesh.positions[i];
        if (hasNormals) verts[i].normal = mesh.normals[i];
        if (hasUvs) verts[i].uv = mesh.uvs[i];
        if (hasColors) verts[i].color = mesh.colors[i];
    }
    // Indices past the vertices would read outside the buffer; leave such triangles out.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // One or two indices left over at the end are ignored: eight indices give two triangles. With
    // four vertices, the triangle 1, 2, 4 is dropped, as 3 is the highest index.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (mesh.indices[t] >= n || mesh.indices[t + 1] >= n || mesh.indices[t + 2] >= n) continue;
        indices.insert(indices.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
    }
    // A changed mesh refills its existing buffers, so names are generated only for a new entry.
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
        glGenBuffers(1, &gl.ibo);
    }
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GLVertex)), verts.data(),
                 GL_STATIC_DRAW);
    SetVertexLayout();
    // The index buffer binding is part of the vertex array, so it has to happen while that array
    // is bound. Unbinding the array afterwards protects it from later index buffer binds.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(indices.size());
}

const GLMesh* GLMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->positions.empty()) return nullptr;
    Entry& e = m_entries[mesh->id()];
    // A new entry has an empty weak pointer, which counts as expired, so the first Get uploads
    // even when the mesh's revision is 0.
    if (e.revision != mesh->revision() || e.source.expired()) {
        e.source = mesh;
        e.revision = mesh->revision();
        Upload(*mesh, e.gl);
    }
    // Null also covers a mesh left with no valid triangle, so callers must check the result. The
    // pointer holds until Collect erases the entry, since the map does not move its elements.
    return e.gl.indexCount > 0 ? &e.gl : nullptr;
}

void GLMeshCache::Collect() {
    // The first 119 calls return here and the 120th sweeps, so a dead mesh can keep its buffers
    // for up to 120 calls.
    if (++m_frames % kCollectEvery != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.source.expired()) {
            Release(it->second.gl);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

GLTextureCache::~GLTextureCache() {
    for (auto& [id, e] : m_entries)
        glDeleteTextures(1, &e.id);
    if (m_white) glDeleteTextures(1, &m_white);
}

void GLTextureCache::Upload(const Texture& tex, GLuint id) {
    const TextureUploadScope upload(id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A 64 x 32 texture must hold exactly 8192 bytes. Any other amount gives a single magenta
    // pixel, because GL would otherwise read past the end of the data.
    const bool sized = tex.pixels().size() == static_cast<size_t>(tex.width()) * tex.height() * 4;
    static const uint8_t magenta[4] = {255, 0, 255, 255};
    // Texture rows run bottom-up, which is what GL expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sized ? tex.width() : 1, sized ? tex.height() : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sized ? tex.pixels().data() : magenta);
    const bool point = tex.filterMode == FilterMode::Point;
    const bool mips = tex.filterMode == FilterMode::Trilinear;
    // Mipmaps are derived from the image just uploaded, so this must follow glTexImage2D. Only
    // trilinear textures have them, and only they may use a mipmap filter.
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = tex.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // GL holds its own copy now; a painted stand-in can be painted again should it be read.
    tex.ReleasePixels();
}

GLuint GLTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return White();
    Entry& e = m_entries[texture->id()];
    // The name stays the same across later uploads; only the contents are replaced.
    if (!e.id) glGenTextures(1, &e.id);
    if (e.revision != texture->revision() || e.source.expired()) {
        e.source = texture;
        e.revision = texture->revision();
        Upload(*texture, e.id);
    }
    return e.id;
}

GLuint GLTextureCache::White() {
    // Created on first use and then kept; Collect leaves it alone because it is not among the
    // entries.
    if (!m_white) {
        glGenTextures(1, &m_white);
        const TextureUploadScope upload(m_white);
        const uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return m_white;
}

void GLTextureCache::Collect() {
    if (++m_frames % kCollectEvery != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.source.expired()) {
            // The name is deleted before the entry goes, as the entry holds the only record of it.
            glDeleteTextures(1, &it->second.id);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
