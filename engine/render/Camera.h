#pragma once
// A view into the scene. Coordinates follow the game's left-handed convention: the camera looks
// along its local +Z with +Y up and +X to the right; screen points are pixels from the lower-left
// of a Screen::width x Screen::height view, with z the distance in front of the camera.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units
    float depth = 0.0f;            // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask = ~0; // layers drawn
    // Added to the transform's position when drawing and when converting points (camera shake).
    glm::vec3 shakeOffset{0.0f};

    // The first enabled, active camera tagged "MainCamera" in the current scene, or null.
    static Camera* main();
    // Enabled, active cameras of the current scene in drawing order.
    static std::vector<Camera*> allCameras();

    float aspect() const;
    glm::vec3 renderPosition() const;
    // World to camera space (left-handed, +Z forward).
    glm::mat4 viewMatrix() const;
    // Camera space to clip space with OpenGL's depth range (-1..1).
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const; // x, y in 0..1
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const { return ScreenPointToRay(glm::vec2(screen)); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
