/*
 * Each tick ages the points of a trail, drops expired ones from the old end and lays a point where
 * the transform now is. Laid points keep a minimum spacing; a closer one serves as a temporary
 * head that the next emitting tick replaces.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return m_points[static_cast<size_t>(index)].position;
}

float TrailRenderer::WidthAt(float age) const {
    // A lifetime of zero or less counts as fully aged, which avoids dividing by zero.
    const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
    return startWidth + (endWidth - startWidth) * t;
}

Color TrailRenderer::ColorAt(float age) const {
    const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
    return startColor + (endColor - startColor) * t;
}

void TrailRenderer::LateUpdate() {
    Tick(Time::deltaTime);
}

void TrailRenderer::Tick(float dt) {
    for (Point& p : m_points)
        p.age += std::max(0.0f, dt);
    // The head is re-laid below, so it never ages out while emitting.
    const size_t keepHead = (m_headPinned && emitting) ? 1 : 0;
    // Older points come first, so the search can stop at the first live one. A pinned head implies
    // at least one point, which keeps end() - 1 valid.
    auto firstLive = std::find_if(m_points.begin(), m_points.end() - static_cast<long>(keepHead),
                                  [this](const Point& p) { return p.age < time; });
    m_points.erase(m_points.begin(), firstLive);

    if (!emitting) {
        m_headPinned = false; // the last head stays where it was and ages like the rest
        return;
    }
    const glm::vec3 pos = transform()->position();
    if (m_headPinned && !m_points.empty()) m_points.pop_back();
    // With the temporary head gone, distance runs from the last laid point, so slow movement adds
    // up: at 0.04 a frame and a minimum of 0.1, the third frame lays a point. An empty trail lays
    // one at once.
    const float moved = m_points.empty() ? minVertexDistance : glm::distance(m_points.back().position, pos);
    m_headPinned = false;
    if (moved >= minVertexDistance) {
        m_points.push_back({pos, 0.0f});
    } else if (moved > 1e-6f) {
        m_points.push_back({pos, 0.0f}); // the live head, replaced next frame
        m_headPinned = true;
    }
}

} // namespace engine
