/*
 * Computes a UI rectangle and its position from anchors, pivot and size delta, on demand and
 * without caching. Sizes resolve upward: rect asks ParentSize, which asks the parent's rect, until
 * there is no UI parent. m_localPosition holds the anchored offset here, and localPosition and
 * SetLocalPosition convert by adding or subtracting AnchorReference. Setters report changes to the
 * scene through Changed.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const Transform& t) {
    const Transform* p = t.parent();
    return p ? p->gameObject()->rectTransform() : nullptr;
}
void Changed(const Transform& t) {
    if (Scene* s = t.scene()) s->BumpStructure();
}
} // namespace

void RectTransform::SetAnchoredPosition(const glm::vec2& p) {
    if (p.x == m_localPosition.x && p.y == m_localPosition.y) return;
    m_localPosition.x = p.x;
    m_localPosition.y = p.y;
    Changed(*this);
}

glm::vec2 RectTransform::ParentSize() const {
    if (const RectTransform* p = ParentRect(*this)) {
        const Rect r = p->rect();
        return {r.width, r.height};
    }
    return {0.0f, 0.0f};
}

Rect RectTransform::rect() const {
    // With a parent 800 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 0.5 * 800
    // + 20 = 420; pivot 0.5 then puts x at -210.
    const glm::vec2 size = (anchorMax - anchorMin) * ParentSize() + sizeDelta;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect(*this);
    if (!p) return {0.0f, 0.0f};
    const Rect pr = p->rect();
    const glm::vec2 psize(pr.width, pr.height);
    const glm::vec2 amin = pr.min() + anchorMin * psize;
    const glm::vec2 amax = pr.min() + anchorMax * psize;
    // The pivot picks the point between the anchors: amin -200, amax 200 and pivot 0.25 give -100.
    return amin + (amax - amin) * pivot;
}

glm::vec3 RectTransform::localPosition() const {
    const glm::vec2 ref = AnchorReference();
    return {ref.x + m_localPosition.x, ref.y + m_localPosition.y, m_localPosition.z};
}

void RectTransform::SetLocalPosition(const glm::vec3& p) {
    const glm::vec2 ref = AnchorReference();
    const glm::vec3 local{p.x - ref.x, p.y - ref.y, p.z};
    if (local == m_localPosition) return;
    m_localPosition = local;
    Changed(*this);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const glm::vec2 ps = ParentSize();
    const int axis = horizontal ? 0 : 1;
    // Solves the size formula of rect for the delta: anchors 0 to 1 in a parent 800 wide and a
    // wanted size of 600 give -200.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * ps[axis];
    Changed(*this);
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
    const Rect r = rect();
    const glm::mat4 m = localToWorldMatrix();
    const glm::vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(c[i], 0.0f, 1.0f));
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    m_localPosition.x = m_localPosition.y = 0.0f;
    Changed(*this);
}

} // namespace engine
