#pragma once
// GPU copies of the engine's meshes and textures, keyed on their ids and refreshed when their
// revision changes. Entries whose source is gone are dropped.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::sdl {

struct GLMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
};

class GLMeshCache {
public:
    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    const GLMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Drops meshes that no longer exist; call once per frame.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        uint64_t revision = 0;
        GLMesh gl;
    };
    static void Upload(const Mesh& mesh, GLMesh& gl);
    static void Release(GLMesh& gl);
    std::unordered_map<uint64_t, Entry> m_entries;
    int m_frames = 0;
};

class GLTextureCache {
public:
    GLTextureCache() = default;
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    GLuint Get(const std::shared_ptr<const Texture>& texture);
    // A 1x1 white texture, for untextured draws.
    GLuint White();
    void Collect();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        uint64_t revision = 0;
        GLuint id = 0;
    };
    static void Upload(const Texture& tex, GLuint id);
    std::unordered_map<uint64_t, Entry> m_entries;
    GLuint m_white = 0;
    int m_frames = 0;
};

} // namespace engine::sdl
