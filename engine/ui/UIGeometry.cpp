/*
 * Turns a RectTransform's world corners into screen rectangles and hit tests, with two plain
 * rectangle helpers beside them. ScreenRect refreshes the canvas before measuring, because an
 * outdated placement would give outdated corners; the other functions call no Refresh themselves.
 * RectangleContainsScreenPoint maps the point into local space first, so a rotated element is
 * tested by its real outline and not by its bounding box.
 */
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

bool ScreenRect(const RectTransform* rt, Rect& out) {
    if (!rt) return false;
    Canvas* canvas = Canvas::RootCanvasOf(rt->gameObject());
    if (!canvas || canvas->renderMode != RenderMode::ScreenSpaceOverlay) return false;
    canvas->Refresh();
    out = WorldBounds(rt);
    return true;
}

// Unlike the functions that return bool, this one needs a non-null rt.
Rect WorldBounds(const RectTransform* rt) {
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, const glm::vec2& screen, glm::vec2& local) {
    if (!rt) return false;
    glm::vec3 c[4];
    rt->GetWorldCorners(c); // lower-left, upper-left, upper-right, lower-right
    const glm::vec2 origin(c[0]);
    const glm::vec2 u = glm::vec2(c[3]) - origin; // along the local x axis
    const glm::vec2 v = glm::vec2(c[1]) - origin; // along the local y axis
    const float det = u.x * v.y - u.y * v.x;
    if (std::abs(det) < 1e-6f) return false;
    const glm::vec2 p = screen - origin;
    // Solves p = a * u + b * v by Cramer's rule, so a and b are fractions along the two edges.
    // With u = (200, 0), v = (0, 100) and p = (50, 25), det is 20000 and both come to 0.25.
    const float a = (p.x * v.y - p.y * v.x) / det;
    const float b = (u.x * p.y - u.y * p.x) / det;
    const Rect r = rt->rect();
    local = {r.x + a * r.width, r.y + b * r.height};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rt, const glm::vec2& screen) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screen, local)) return false;
    const Rect r = rt->rect();
    // Small slack so that points on a shared edge are not lost to rounding.
    const float eps = 1e-3f;
    return local.x >= r.x - eps && local.y >= r.y - eps && local.x <= r.x + r.width + eps &&
           local.y <= r.y + r.height + eps;
}

Rect AspectFit(const Rect& r, float aspect) {
    if (aspect <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    float w = r.width, h = r.height;
    // A 200 by 100 rectangle at aspect 1 is too wide: w becomes 100 and x moves in by 50.
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return Rect{r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give a zero size, not a negative one.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace engine::ui
