#pragma once
// A ribbon left behind a moving object. Points are taken from the transform in LateUpdate (after
// every move of the frame) and age with the scaled frame time; a point older than `time` is dropped.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        glm::vec3 position{0.0f};
        float age = 0.0f; // seconds since it was laid
    };

    float time = 5.0f;       // lifetime of a point, seconds
    float startWidth = 1.0f; // at the head (newest end)
    float endWidth = 0.0f;   // at the tail (oldest end)
    Color startColor = colors::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Points from oldest to newest; the last one follows the transform while emitting.
    const std::vector<Point>& points() const { return m_points; }
    int positionCount() const { return static_cast<int>(m_points.size()); }
    glm::vec3 GetPosition(int index) const;
    void Clear() {
        m_points.clear();
        m_headPinned = false;
    }

    // Width and colour for a point of that age (head at 0, tail at `time`).
    float WidthAt(float age) const;
    Color ColorAt(float age) const;

    // Ages the points by dt and records the transform; LateUpdate calls it with the frame time.
    void Tick(float dt);

protected:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    std::vector<Point> m_points;
    bool m_headPinned = false; // the last point is the live head, not yet a laid point
};

} // namespace engine
