/*
 * Looks up a graphic's rectangle and root canvas through its game object on each call and stores
 * neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

Canvas* Graphic::canvas() const {
    return Canvas::RootCanvasOf(gameObject());
}

bool Graphic::ContainsScreenPoint(const glm::vec2& screen) const {
    return RectangleContainsScreenPoint(rectTransform(), screen);
}

} // namespace engine::ui
