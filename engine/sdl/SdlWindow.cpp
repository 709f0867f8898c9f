#include "engine/sdl/SdlWindow.h"

#include <cstdlib>

#include <epoxy/gl.h>

#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

namespace {
// A display that is named but cannot be reached says so, rather than that none is set.
std::string NoDisplayMessage(const std::string& detail) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string named;
    if (x11 && *x11) named = std::string("DISPLAY=") + x11;
    if (wayland && *wayland) named += (named.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
    if (named.empty()) return "no display available (" + detail + "); set DISPLAY or WAYLAND_DISPLAY";
    return "the display could not be opened (" + named + "; " + detail +
           "): is its server running, and may this user connect to it?";
}
} // namespace

SdlWindow::~SdlWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // Touches arrive as their own events; the mouse is touch 0, so no synthetic mouse from touch or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = NoDisplayMessage(std::string("SDL video could not start: ") + SDL_GetError());
        return false;
    }
    m_sdlStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    m_driver = driver ? driver : "";
    // Without a desktop SDL may fall back to drawing straight to the console; a game window needs one.
    if (m_driver != "x11" && m_driver != "wayland" && !std::getenv("SDL_VIDEODRIVER")) {
        error = NoDisplayMessage("video driver '" + m_driver + "'");
        return false;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A frame shown 1:1 is drawn straight into the window, so it needs depth. Nothing uses stencil,
    // but without it Mesa picks 32-bit depth, and ties between coplanar faces would then fall
    // otherwise than in the off-screen target (24-bit depth with stencil, the same 4 bytes a pixel).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    glm::ivec2 size = options.size;
    if (size.x <= 0 || size.y <= 0) {
        SDL_Rect usable{0, 0, options.renderSize.x, options.renderSize.y};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        size = FitWindowToDisplay(usable.w, usable.h, options.renderSize.x, options.renderSize.y);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, flags);
    if (!m_window) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 150, 267);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    // The host paces frames itself (30 or 60 per second), so the swap must not wait for the display.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(m_window);
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {w, h};
}

std::string SdlWindow::RendererName() const {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(r ? r : "?") + " / " + (v ? v : "?") + " on " + m_driver;
}

} // namespace engine::sdl
