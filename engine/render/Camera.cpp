/*
 * Keeps one list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the list, while main() and allCameras() filter it by scene and
 * active state on each call. The conversions build on viewMatrix(), so a shake offset moves
 * drawing and picking alike. Screen points are viewport points scaled by the Screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

void Prune() {
    std::erase_if(Enabled(), [](const Ref<Camera>& c) { return !c; });
}
} // namespace

void Camera::OnEnable() {
    Prune();
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    Scene* current = Scene::Current();
    for (const Ref<Camera>& ref : Enabled()) {
        Camera* c = ref.Get();
        // The list spans scenes, so cameras outside the current one have to be skipped here.
        if (!c || c->scene() != current || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Scene* current = Scene::Current();
    std::vector<Camera*> out;
    for (const Ref<Camera>& ref : Enabled()) {
        Camera* c = ref.Get();
        if (c && c->scene() == current && c->isActiveAndEnabled()) out.push_back(c);
    }
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

float Camera::aspect() const {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

glm::vec3 Camera::renderPosition() const {
    return transform()->position() + shakeOffset;
}

glm::mat4 Camera::viewMatrix() const {
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), renderPosition()) * glm::mat4_cast(transform()->rotation());
    // The pose leaves out the transform's scale, so the view is not stretched by it.
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    // Near is held above zero and far is pushed past near, because the projection divides by their
    // difference.
    const float nearPlane = std::max(1e-4f, nearClipPlane);
    const float farPlane = std::max(nearPlane + 1e-3f, farClipPlane);
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // In perspective, w is the distance in front of the camera and nears 0 in the camera's own
    // plane. Points behind have a negative w and come out mirrored, so callers should check z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width), v.y * static_cast<float>(Screen::height), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    const float z = viewport.z;
    glm::vec3 view;
    if (orthographic) {
        view = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
    } else {
        // Half the view height at distance 1. With a 60 degree view and z = 10, the top edge lies
        // 10 * tan(30), about 5.77, above the centre.
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        view = {nx * z * t * aspect(), ny * z * t, z};
    }
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float w = static_cast<float>(std::max(1, Screen::width));
    const float h = static_cast<float>(std::max(1, Screen::height));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    if (orthographic) {
        ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
        ray.direction = transform()->forward();
    } else {
        ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
        // In perspective a pixel's points lie on one line through the camera, so the point at
        // distance 1 gives the direction whatever the near plane is.
        ray.direction = glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - renderPosition());
    }
    return ray;
}

} // namespace engine
