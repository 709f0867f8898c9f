#include "game/core/ui/GageCtrl.h"

#include <algorithm>

void GageCtrl::Start() {
    slider->SetValue(1.0f);
}

void GageCtrl::LateUpdate() {
    // A gauge nothing bound (a widget shown on its own) keeps what it was told.
    if (m_rateOf) SetGageRate(m_rateOf());
}

float GageCtrl::AddGageRate(float _rate) {
    point = std::clamp(point + _rate * 100.0f, 0.0f, 100.0f);
    slider->SetValue(point / 100.0f);
    return point / 100.0f;
}

float GageCtrl::SetGageRate(float _rate) {
    point = _rate * 100.0f;
    slider->SetValue(_rate);
    return _rate;
}

// The red overlay is optional: the beasts' HP bars have none.
void GageCtrl::ShowRedImage() {
    if (m_redImage) m_redImage->gameObject()->SetActive(true);
}

void GageCtrl::FlashRedImage() {
    if (m_isFlashing) return;
    m_isFlashing = true;
    // A stop followed by a new start before the old pulse noticed keeps that pulse going.
    if (!m_flashRunning) StartCoroutine(FlashCol());
}

engine::Routine GageCtrl::FlashCol() {
    m_flashRunning = true;
    const engine::Color base = m_redImage ? m_redImage->color : engine::Color(1.0f);
    int cnt = 0;
    int dir = 1;
    while (m_isFlashing) {
        // cnt moves in steps of 4 and turns round after reaching 44 or -4, so the alpha peaks at
        // 0.44.
        if (cnt >= 41 || cnt < 0) dir = -dir;
        cnt += 4 * dir;
        if (m_redImage) m_redImage->color = engine::Color(glm::vec3(base), static_cast<float>(cnt) * 0.01f);
        co_await engine::NextFrame();
    }
    if (m_redImage) m_redImage->color.a = 0.0f;
    m_flashRunning = false;
}
