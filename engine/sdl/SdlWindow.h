#pragma once
// The SDL window with its OpenGL 3.3 core context.
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Driftblade";
    glm::ivec2 size{0, 0}; // 0: fit the render size to the display
    glm::ivec2 renderSize{750, 1334};
    bool hidden = false;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const WindowOptions& options, std::string& error);
    void Swap();

    glm::ivec2 WindowSize() const;   // in the units mouse events use
    glm::ivec2 DrawableSize() const; // in framebuffer pixels
    SDL_Window* handle() const { return m_window; }
    std::string RendererName() const;

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_sdlStarted = false;
    std::string m_driver;
};

} // namespace engine::sdl
