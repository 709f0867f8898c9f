#pragma once
// Draws what the scene holds: for every camera the sky, meshes, particles, trails and 3D texts, then
// the UI canvases. Reads the engine's render and UI data only; never changes game state.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Scene;
class Texture;
} // namespace engine

namespace engine::sdl {

class GLCanvasPass;

class GLRenderer {
public:
    GLRenderer();
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    bool Init(std::string& error);
    // Into the bound framebuffer, as a picture of the given size with its lower-left corner at origin.
    void Render(Scene& scene, const glm::ivec2& origin, const glm::ivec2& size);
    // Uploads a texture ahead of its first draw (as that draw would).
    void Upload(const std::shared_ptr<const Texture>& texture);
    // For the host's overlays, after Render: plain rectangles and labels in render pixels.
    GLCanvasPass& overlay();
    const std::string& fontFile() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine::sdl
