#pragma once
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = colors::white;
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float range = 10.0f;     // point and spot
    float spotAngle = 30.0f; // spot, degrees

    // The direction the light travels (its transform's forward).
    glm::vec3 direction() const;
};

} // namespace engine
