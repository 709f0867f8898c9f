#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Transform.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: lower-left corner
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

// A UI object's transform: the rectangle is placed by anchors in the parent's rectangle.
// anchoredPosition is the pivot's offset from the anchor reference point; the local position
// seen through Transform is that reference point plus anchoredPosition, as UI code expects.
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition() const { return glm::vec2(m_localPosition); }
    void SetAnchoredPosition(const glm::vec2& p);
    float localZ() const { return m_localPosition.z; }

    glm::vec3 localPosition() const override;
    void SetLocalPosition(const glm::vec3& p) override;

    // This rectangle in its own local space (pivot at the origin).
    Rect rect() const;
    // The parent's rectangle size (a parentless rect uses its own sizeDelta as the space it lives in).
    glm::vec2 ParentSize() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Anchor reference point in the parent's local space.
    glm::vec2 AnchorReference() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 out[4]) const;
    void Stretch(); // anchors 0..1, zero size delta and offset: fills the parent
};

} // namespace engine
