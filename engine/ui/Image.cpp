/*
 * Turns a rectangle and the fill settings into triangle-fan vertices with matching uvs. Geometry
 * takes its area from DrawRect, which applies the aspect fit, and hands it with the component's
 * fields to the static FillGeometry, which works from its arguments alone. Every vertex goes
 * through Make, which derives the uv from the position, so a partial fill crops the sprite instead
 * of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIGeometry.h"

namespace engine::ui {

namespace {
constexpr float kPi = 3.14159265358979f;

// fmod keeps the sign of its input, so a negative remainder is moved up one turn: -90 gives 270.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

// Where a ray from the rectangle's centre at `deg` leaves the rectangle.
glm::vec2 EdgePoint(const Rect& r, float deg) {
    const float a = deg * kPi / 180.0f;
    const glm::vec2 d(std::cos(a), std::sin(a));
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The ray leaves through the side it meets first, hence the smaller t. An axis the ray hardly
    // moves along is skipped, as its division would blow up. For 200 by 100 at 0 degrees only x
    // counts: t = 100, the middle of the right side.
    float t = 1e30f;
    if (std::abs(d.x) > 1e-6f) t = std::min(t, hw / std::abs(d.x));
    if (std::abs(d.y) > 1e-6f) t = std::min(t, hh / std::abs(d.y));
    return r.center() + d * t;
}

Image::Vertex Make(const Rect& r, glm::vec2 p) {
    const glm::vec2 uv(r.width > 0.0f ? (p.x - r.x) / r.width : 0.0f,
                       r.height > 0.0f ? (p.y - r.y) / r.height : 0.0f);
    return {p, uv};
}
} // namespace

void Image::SetFillAmount(float amount) {
    // clamp would let NaN through, so it is caught first; infinity also becomes 0, not 1.
    m_fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // With both anchors at one point the parent's size adds nothing, so sizeDelta alone is the
    // size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
}

Rect Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    if (!preserveAspect || !sprite || sprite->height() <= 0) return r;
    return AspectFit(r, static_cast<float>(sprite->width()) / static_cast<float>(sprite->height()));
}

std::vector<Image::Vertex> Image::Geometry() const {
    return FillGeometry(DrawRect(), type, fillMethod, fillOrigin, fillClockwise, m_fillAmount);
}

std::vector<Image::Vertex> Image::FillGeometry(const Rect& r, Type type, FillMethod method, int origin,
                                               bool clockwise, float amount) {
    std::vector<Vertex> out;
    const glm::vec2 lo = r.min(), hi = r.max();
    auto quad = [&](glm::vec2 a, glm::vec2 b) {
        // The corners go round the outline, so a fan from the first one covers the quad with two
        // triangles.
        out = {Make(r, a), Make(r, {a.x, b.y}), Make(r, b), Make(r, {b.x, a.y})};
    };
    if (type == Type::Simple) {
        quad(lo, hi);
        return out;
    }
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    if (method == FillMethod::Horizontal) {
        const float w = r.width * amount;
        if (origin == static_cast<int>(OriginHorizontal::Right))
            quad({hi.x - w, lo.y}, hi);
        else
            quad(lo, {lo.x + w, hi.y});
        return out;
    }
    if (method == FillMethod::Vertical) {
        const float h = r.height * amount;
        if (origin == static_cast<int>(OriginVertical::Top))
            quad({lo.x, hi.y - h}, hi);
        else
            quad(lo, {hi.x, lo.y + h});
        return out;
    }
    // Radial: a fan around the centre from the origin's direction, swept clockwise or not.
    static constexpr float kOriginAngle[4] = {270.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    // An origin outside 0..3 takes the nearest entry: 7 starts from the left.
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float cornerBase = std::atan2(hh, hw) * 180.0f / kPi;
    const float corners[4] = {cornerBase, 180.0f - cornerBase, 180.0f + cornerBase, 360.0f - cornerBase};
    std::vector<float> along; // distances from the start along the sweep where the outline turns
    for (float c : corners) {
        // Turns a corner's angle into its distance along the sweep. For 200 by 100, starting at
        // the bottom and going clockwise, the corner at 206.6 degrees gives (206.6 - 270) * -1 =
        // 63.4.
        const float d = Wrap360((c - start) * dir);
        // Corners on the start or end ray are dropped, because those points are added on their
        // own.
        if (d > 1e-4f && d < sweep - 1e-4f) along.push_back(d);
    }
    // The fan needs its points in sweep order, or triangles would overlap.
    std::sort(along.begin(), along.end());
    out.push_back(Make(r, r.center()));
    out.push_back(Make(r, EdgePoint(r, start)));
    for (float d : along)
        out.push_back(Make(r, EdgePoint(r, start + dir * d)));
    out.push_back(Make(r, EdgePoint(r, start + dir * sweep)));
    return out;
}

} // namespace engine::ui
