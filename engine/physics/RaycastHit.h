#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast. The collider stays valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // faces the ray's origin
    float distance = 0.0f;  // from the origin along the ray
    int triangleIndex = -1; // mesh colliders only

    Transform* transform() const;
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

} // namespace engine
