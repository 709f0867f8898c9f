/*
 * Moves a content rectangle under a viewport by dragging, spring-back and inertia. UpdateBounds
 * measures both rectangles in the viewport's local space, and CalculateOffset reads those shared
 * bounds, so they must be fresh before it runs. The drag handlers place the content directly from
 * the pointer. LateUpdate does the rest once a frame: it springs or coasts while no drag is on,
 * derives the velocity from the content's motion while one is, and finally reports a changed
 * normalized position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

namespace {
// Critically damped spring towards target (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Passing the target snaps onto it with zero velocity, so the spring settles without swinging
    // back and forth.
    if ((target - current > 0.0f) == (out > target)) { // overshot
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

// How far content dragged past the edge moves: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it. With a view of 200, going 100 past the
    // edge gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           (over < 0.0f ? -1.0f : 1.0f);
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->rectTransform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    const Rect vr = view->rect();
    m_viewBounds = {vr.min(), vr.max()};
    const glm::mat4 viewWorld = view->localToWorldMatrix();
    // A view scaled to zero has no inverse. The content bounds then keep their last values.
    if (std::abs(glm::determinant(viewWorld)) < 1e-12f) return;
    const glm::mat4 toView = glm::inverse(viewWorld) * c->localToWorldMatrix();
    const Rect cr = c->rect();
    const glm::vec2 corners[4] = {cr.min(), {cr.x, cr.y + cr.height}, cr.max(), {cr.x + cr.width, cr.y}};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // With rotation between the two rectangles any corner can be the extreme one, so all four are
    // transformed.
    for (const glm::vec2& p : corners) {
        const glm::vec2 q(toView * glm::vec4(p, 0.0f, 1.0f));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // Content smaller than the view counts as view-sized, kept where its pivot holds it.
    glm::vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const glm::vec2 viewSize = m_viewBounds.size();
    // Example with a view of 0..200 and content at 100..200 with pivot 1: the excess is 100, the
    // centre moves from 150 to 100 and the size becomes 200. The bounds then equal the view, so no
    // offset pulls the content away from the top.
    for (int a = 0; a < 2; ++a) {
        const float excess = viewSize[a] - size[a];
        if (excess > 0.0f) {
            centre[a] -= excess * (c->pivot[a] - 0.5f);
            size[a] = viewSize[a];
        }
    }
    m_contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that brings the content back to the view's edge after it has moved by delta,
// or zero while it still covers the view. With a view of 0..200 and content of 0..500, a delta of
// 30 opens a gap at the low edge and gives -30.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = m_contentBounds.min + delta, hi = m_contentBounds.max + delta;
    if (horizontal) {
        if (lo.x > m_viewBounds.min.x)
            offset.x = m_viewBounds.min.x - lo.x;
        else if (hi.x < m_viewBounds.max.x)
            offset.x = m_viewBounds.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < m_viewBounds.max.y)
            offset.y = m_viewBounds.max.y - hi.y;
        else if (lo.y > m_viewBounds.min.y)
            offset.y = m_viewBounds.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 cur = c->anchoredPosition();
    // A locked axis keeps its present coordinate, whatever the drag or inertia asked for.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float hidden = m_contentBounds.size()[a] - m_viewBounds.size()[a];
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other. Otherwise content of 500 in a view of 200 hides 300, and a content minimum 150
        // below the view's gives 0.5.
        if (hidden <= 0.01f)
            out[a] = m_viewBounds.min[a] > m_contentBounds.min[a] ? 1.0f : 0.0f;
        else
            out[a] = (m_viewBounds.min[a] - m_contentBounds.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    // Inverse of normalizedPosition: 0.5 with 300 hidden puts the content's minimum 150 below the
    // view's. The value isn't clamped, so numbers outside 0..1 place the content past an edge.
    const float contentMin = m_viewBounds.min[axis] - value * hidden;
    glm::vec2 pos = c->anchoredPosition();
    const float target = pos[axis] + contentMin - m_contentBounds.min[axis];
    if (std::abs(pos[axis] - target) > 0.01f) {
        pos[axis] = target;
        c->SetAnchoredPosition(pos);
        // A jump made by code cancels the coasting on this axis, which would otherwise carry the
        // content on from the new place.
        m_velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c) return;
    UpdateBounds();
    m_pointerStartLocal = glm::vec2(0.0f);
    ScreenPointToLocalPointInRectangle(viewRect(), e.position, m_pointerStartLocal);
    // OnDrag measures from this position and the pointer's start point, so both are taken at the
    // same moment.
    m_contentStartPosition = c->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!m_dragging || !isActiveAndEnabled() || !c) return;
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    UpdateBounds();
    // Working from the drag's start instead of the previous event keeps rounding and rubber
    // resistance from piling up.
    glm::vec2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The offset has already put the position back on the edge; Elastic gives part of the overrun
    // back. For 100 past the edge of a 200 view the offset is -100, and subtracting RubberDelta's
    // -43 leaves the content 43 past it.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_viewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    // Drag events that still arrive after this are ignored until a new OnBeginDrag.
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!m_dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
        const glm::vec2 start = c->anchoredPosition();
        glm::vec2 position = start;
        for (int a = 0; a < 2; ++a) {
            // An axis outside its edge springs back even with inertia off, and its current
            // velocity feeds the spring.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = m_velocity[a];
                position[a] = SmoothDamp(start[a], start[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                m_velocity[a] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, two
                // half-second steps each keep about 0.367 of the speed, together 0.135.
                m_velocity[a] *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero, so speeds below one unit per second are
                // cut off.
                if (std::abs(m_velocity[a]) < 1.0f) m_velocity[a] = 0.0f;
                position[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0.0f;
            }
        }
        // The bounds still describe the content at start, so the planned move is passed as the
        // delta and cut back to the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0.0f) {
        const glm::vec2 v = (c->anchoredPosition() - m_prevPosition) / dt;
        // Blends towards the latest speed so that one uneven frame doesn't decide the release
        // velocity. A frame of 0.02 s counts for 20 percent; the cap stops long frames from
        // overshooting the measured speed.
        m_velocity += (v - m_velocity) * std::min(1.0f, dt * 10.0f);
    }
    // Stored with or without a drag, so a new drag's first sample covers only the motion since the
    // last frame.
    m_prevPosition = c->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const glm::vec2 p = normalizedPosition();
    // The first call only records a baseline and fires no event.
    if (!m_hasLastNotified) {
        m_hasLastNotified = true;
        m_lastNotified = p;
        return;
    }
    // The last reported value stays as it is here, so slow drift adds up until it is large enough
    // to report.
    if (glm::all(glm::lessThan(glm::abs(p - m_lastNotified), glm::vec2(1e-5f)))) return;
    m_lastNotified = p;
    onValueChanged.Invoke(p);
}

} // namespace engine::ui
