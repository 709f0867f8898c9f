#include "engine/ui/UIGeometry.h"

#include <algorithm>

namespace engine::ui {

// Screen-space canvases place their root so that world units are screen pixels.
bool ScreenRect(const RectTransform* rt, Rect& out) {
    if (!rt) return false;
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    out = Rect{minX, minY, maxX - minX, maxY - minY};
    return true;
}

} // namespace engine::ui
