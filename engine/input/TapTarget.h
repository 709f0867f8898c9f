#pragma once
// Where a script's tap-path lands: the screen centre of the UI element at a scene path, or why there is
// nothing to tap there. Both hosts locate through this, so a path taps the same point in each.
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Scene;

struct TapTarget {
    enum class Miss { None, NoScene, NotFound, Hidden, NotUI, OffCanvas };
    glm::vec2 screen{0.0f};
    Miss miss = Miss::None;

    bool found() const { return miss == Miss::None; }
    // "not found", "hidden (inactive)", ...; empty when found.
    const char* Why() const;
};

TapTarget LocateTapTarget(const Scene* _scene, const std::string& _path);

} // namespace engine
