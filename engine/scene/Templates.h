#pragma once
// Object templates by path ("Prefab/..."): content/ registers a builder for each.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"

namespace engine {

struct Template {
    std::string path;
    TemplateBuilder build;
};

class Templates {
public:
    static void Register(const std::string& path, TemplateBuilder builder);
    static std::shared_ptr<const Template> Find(const std::string& path);
    static bool Has(const std::string& path) { return Find(path) != nullptr; }
    static std::vector<std::string> Paths();
    static void Clear();
};

// Builds a template in the scene under parent; all its components wake together.
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

} // namespace engine
