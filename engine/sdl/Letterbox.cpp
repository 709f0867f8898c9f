#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int rw, int rh) {
    Letterbox lb;
    lb.renderWidth = std::max(1, rw);
    lb.renderHeight = std::max(1, rh);
    const float ww = static_cast<float>(std::max(1, windowWidth));
    const float wh = static_cast<float>(std::max(1, windowHeight));
    lb.scale = std::min(ww / static_cast<float>(lb.renderWidth), wh / static_cast<float>(lb.renderHeight));
    // A frame that fits, and would grow by less than half again, is shown pixel for pixel on whole
    // pixels: a filtered copy to a size a few pixels larger costs a full pass and only blurs it.
    if (lb.scale >= 1.0f && lb.scale < kLargestOneToOneScale) {
        lb.scale = 1.0f;
        lb.width = static_cast<float>(lb.renderWidth);
        lb.height = static_cast<float>(lb.renderHeight);
        lb.x = std::floor((ww - lb.width) * 0.5f);
        lb.y = std::floor((wh - lb.height) * 0.5f);
        return lb;
    }
    lb.width = static_cast<float>(lb.renderWidth) * lb.scale;
    lb.height = static_cast<float>(lb.renderHeight) * lb.scale;
    lb.x = (ww - lb.width) * 0.5f;
    lb.y = (wh - lb.height) * 0.5f;
    return lb;
}

glm::vec2 Letterbox::WindowToRender(const glm::vec2& window) const {
    const float rx = (window.x - x) / scale;
    const float ryTop = (window.y - y) / scale;
    const glm::vec2 p(rx, static_cast<float>(renderHeight) - ryTop);
    return glm::clamp(p, glm::vec2(0.0f),
                      glm::vec2(static_cast<float>(renderWidth), static_cast<float>(renderHeight)));
}

std::vector<glm::ivec4> Letterbox::GlBars(int windowWidth, int windowHeight) const {
    const glm::ivec4 r = GlRect(windowHeight);
    // The picture clipped to the window, in case rounding pushed it a pixel past an edge.
    const int x0 = std::clamp(r.x, 0, windowWidth), x1 = std::clamp(r.x + r.z, x0, windowWidth);
    const int y0 = std::clamp(r.y, 0, windowHeight), y1 = std::clamp(r.y + r.w, y0, windowHeight);
    std::vector<glm::ivec4> bars;
    auto add = [&bars](int x, int y, int w, int h) {
        if (w > 0 && h > 0) bars.push_back({x, y, w, h});
    };
    add(0, 0, x0, windowHeight);                // left, full height
    add(x1, 0, windowWidth - x1, windowHeight); // right, full height
    add(x0, 0, x1 - x0, y0);                    // below, between them
    add(x0, y1, x1 - x0, windowHeight - y1);    // above, between them
    return bars;
}

bool Letterbox::Contains(const glm::vec2& window) const {
    return window.x >= x && window.y >= y && window.x <= x + width && window.y <= y + height;
}

glm::ivec2 FitWindowToDisplay(int displayWidth, int displayHeight, int rw, int rh) {
    // Leave room for task bars and title bars; never exceed the native render size.
    const float availW = static_cast<float>(displayWidth) * 0.92f;
    const float availH = static_cast<float>(displayHeight) * 0.88f;
    float scale = std::min(availW / static_cast<float>(rw), availH / static_cast<float>(rh));
    scale = std::clamp(scale, 0.2f, 1.0f);
    return {std::max(1, static_cast<int>(static_cast<float>(rw) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(rh) * scale))};
}

} // namespace engine::sdl
