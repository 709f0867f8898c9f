/*
 * Reads a light's direction from its transform on each call.
 */
#include "engine/render/Light.h"

#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 Light::direction() const {
    return transform()->forward();
}

} // namespace engine
