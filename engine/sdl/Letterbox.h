#pragma once
// Fits the portrait render target into the window with bars, and maps window points back to it.
#include <vector>

#include <glm/glm.hpp>

namespace engine::sdl {

// Windows up to this much larger than the frame show it 1:1 with bars instead of enlarged.
inline constexpr float kLargestOneToOneScale = 1.5f;

struct Letterbox {
    // Viewport in window pixels, origin top-left (as window events report positions).
    float x = 0, y = 0, width = 1, height = 1;
    float scale = 1;
    int renderWidth = 1, renderHeight = 1;

    static Letterbox Fit(int windowWidth, int windowHeight, int renderWidth, int renderHeight);

    // Window point (top-left origin) to render pixels from the lower-left; clamped into the render area.
    glm::vec2 WindowToRender(const glm::vec2& window) const;
    bool Contains(const glm::vec2& window) const;
    // The viewport's lower-left corner for glViewport (origin bottom-left).
    int GlX() const { return static_cast<int>(x + 0.5f); }
    int GlY(int windowHeight) const {
        return static_cast<int>(static_cast<float>(windowHeight) - y - height + 0.5f);
    }
    // The picture's rectangle in whole window pixels for GL (x, y from the lower left, width, height).
    glm::ivec4 GlRect(int windowHeight) const {
        return {GlX(), GlY(windowHeight), static_cast<int>(width + 0.5f), static_cast<int>(height + 0.5f)};
    }
    // The window's pixels outside that rectangle, as up to four GL rectangles that do not overlap:
    // only they need clearing when the picture is copied in.
    std::vector<glm::ivec4> GlBars(int windowWidth, int windowHeight) const;
};

// The window size that fits the 750:1334 portrait frame into a display area (with a margin for panels).
glm::ivec2 FitWindowToDisplay(int displayWidth, int displayHeight, int renderWidth, int renderHeight);

} // namespace engine::sdl
