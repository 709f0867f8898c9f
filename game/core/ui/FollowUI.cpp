/*
 * Projects a target's world point to the screen and rescales it to canvas units to place a widget.
 * UpdateLocal leaves the widget where it is until Start, SetCanvas and a target have supplied
 * their parts and a main camera exists.
 */
#include "game/core/ui/FollowUI.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

void FollowUI::Start() {
    myRectTfm = gameObject()->rectTransform();
}

void FollowUI::SetCanvas(engine::ui::Canvas* _canvas) {
    canvasRectTfm = _canvas ? _canvas->gameObject()->rectTransform() : nullptr;
}

void FollowUI::SetDeactive() {
    transform()->SetLocalPosition(glm::vec3(3000.0f, 3000.0f, 0.0f));
}

void FollowUI::UpdateLocal(bool _isSmooth) {
    if (!m_target || !myRectTfm) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !canvasRectTfm) return;
    const glm::vec3 s = cam->WorldToScreenPoint(m_target->transform()->position() + m_offset);
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    if (w <= 0.0f || h <= 0.0f) return;
    const engine::Rect canvas = canvasRectTfm->rect();
    // Moves the origin from the screen's corner to its centre, then scales to the canvas: s.x 1440
    // on a 1920 wide screen gives 0.25, which is 200 on an 800 wide canvas.
    setPos.x = (s.x - std::floor(w / 2.0f)) / w * canvas.width;
    setPos.y = (s.y - std::floor(h / 2.0f)) / h * canvas.height;
    setPos.z = 0.0f;
    // Smoothing covers 8 x deltaTime of the remaining distance, about 13% per call at 60 frames
    // per second.
    if (_isSmooth)
        transform()->SetLocalPosition(
            glm::mix(transform()->localPosition(), setPos, 8.0f * engine::Time::deltaTime));
    else
        transform()->SetLocalPosition(setPos);
}
