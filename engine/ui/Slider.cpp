/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. A press
 * or drag becomes a fraction along the track in UpdateDrag, then a value in SetNormalizedValue,
 * and ends in Set, which clamps, stores, redraws and notifies. The range and rounding setters pass
 * the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) v = m_min;
    // The bounds are sorted because std::clamp is undefined when the low one is above the high
    // one, and the minimum may be set above the maximum.
    v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    // Listeners that write the same value back stop here instead of looping.
    if (clamped == m_value) return;
    m_value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: minimum 10, maximum 0 and value 4
    // give -6 / -10 = 0.6.
    if (std::abs(m_max - m_min) < 1e-6f) return 0.0f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(m_min + (m_max - m_min) * std::clamp(std::isfinite(n) ? n : 0.0f, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    // Needed even when Set returns early: a value of 5 stays 5 when the maximum goes from 10 to
    // 20, but its fraction drops from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 amin(0.0f), amax(1.0f);
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the fraction itself and keeps the full anchors; other fills are
        // resized through them.
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            amin[a] = 1.0f - n;
        } else {
            amax[a] = n;
        }
        fill->anchorMin = amin;
        fill->anchorMax = amax;
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 amin(0.0f), amax(1.0f);
        // Equal anchors pin the handle to one point on the sliding axis, while it stretches across
        // the other.
        amin[a] = amax[a] = reversed() ? 1.0f - n : n;
        handle->anchorMin = amin;
        handle->anchorMax = amax;
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The container of the handle (or fill) is the track the pointer moves along.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect.Get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) track = gameObject()->rectTransform();
    glm::vec2 local;
    if (!track || !ScreenPointToLocalPointInRectangle(track, e.position, local)) return;
    const Rect r = track->rect();
    const int a = axis();
    const float size = a == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // With a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = (local[a] - r.min()[a]) / size;
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

} // namespace engine::ui
