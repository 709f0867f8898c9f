#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

// Drop shadow and outline of a label or image, read by the host when it draws the graphic.
class Shadow : public Component {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

class Outline : public Shadow {};

} // namespace engine::ui
