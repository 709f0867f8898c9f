#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine::ui {

class Canvas;

// Base of everything a canvas draws (images, texts). Only graphics are hit by pointer rays.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The root canvas this graphic is drawn by; null when it is not under a canvas.
    Canvas* canvas() const;

    // Multipliers applied on top of color when drawn: the tint of a selectable's state and the
    // fade alpha a toggle gives its check mark. They leave color alone so colour tweens keep working.
    const glm::vec4& tint() const { return m_tint; }
    void SetTint(const glm::vec4& t) { m_tint = t; }
    float canvasAlpha() const { return m_canvasAlpha; }
    void SetCanvasAlpha(float a) { m_canvasAlpha = a; }

    // Alpha of color, for fades.
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Whether a screen point lies inside this graphic's rectangle (any rotation, screen-space canvases).
    bool ContainsScreenPoint(const glm::vec2& screen) const;

private:
    glm::vec4 m_tint{1.0f};
    float m_canvasAlpha = 1.0f;
};

} // namespace engine::ui
