/*
 * Maps paths to object builders and runs a builder in the current scene. Registration fills one
 * shared map, lookups hand out shared ownership of its entries, and both ways of instantiating
 * wrap the builder call in the scene's build bracket.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Made on the first call, so a registration that runs during static initialisation finds a
// constructed map.
std::map<std::string, std::shared_ptr<const Template>>& Registry() {
    static std::map<std::string, std::shared_ptr<const Template>> registry;
    return registry;
}
} // namespace

// Registering a path again replaces its entry; whoever still holds the earlier template from Find
// keeps it alive.
void Templates::Register(const std::string& path, TemplateBuilder builder) {
    Registry()[path] = std::make_shared<const Template>(Template{path, std::move(builder)});
}

std::shared_ptr<const Template> Templates::Find(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [path, t] : Registry()) out.push_back(path);
    return out;
}

void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    Scene* scene = Scene::Current();
    if (!scene || !tmpl.build) {
        Log::Error("Instantiate without a scene or builder: " + tmpl.path);
        return nullptr;
    }
    return scene->Build([&] { return tmpl.build(*scene, parent); });
}

GameObject* Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    Scene* scene = Scene::Current();
    if (!scene || !tmpl.build) {
        Log::Error("Instantiate without a scene or builder: " + tmpl.path);
        return nullptr;
    }
    // The world pose is set inside the build, before Awake calls go out, so components wake at
    // their final place.
    return scene->Build([&] {
        GameObject* root = tmpl.build(*scene, parent);
        if (root) {
            root->transform()->SetPosition(position);
            root->transform()->SetRotation(rotation);
        }
        return root;
    });
}

} // namespace engine
