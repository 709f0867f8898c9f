#pragma once
// A floating 3D text (damage numbers, roulette results): fades in and out, turned to the camera,
// with one of a few motions.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

class PopText : public engine::Component {
public:
    enum class POPTEXT_TYPE { NORMAL = 0, UP = 1, SHAKE = 2, PYON = 3, PORO = 4 };

    // Places, turns and animates the text, then destroys its object after 2 x _time.
    void Show(const glm::vec3& _pos, float _time, POPTEXT_TYPE _type, std::optional<engine::Color> _color,
              float _endAlpha, bool _rand);
};
