/*
 * Creates the sea as a single coloured plane at the scene's root, with its colour, height and size
 * taken from the tuning.
 */
#include "content/world/Sea.h"

#include "content/world/WorldTuning.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace content {

engine::GameObject* BuildSea(engine::Scene& _scene) {
    engine::GameObject* sea = _scene.CreateGameObject("Sea");
    sea->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Plane());
    auto material = engine::Material::Create("Standard");
    material->color = kSeaTuning.color;
    sea->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    sea->transform()->SetPosition(glm::vec3(0.0f, kSeaTuning.height, 0.0f));
    // The plane is 10 x 10.
    const float scale = kSeaTuning.size / 10.0f;
    // A size of 500 gives a scale of 50 both ways; y stays 1 because a flat plane has no
    // thickness.
    sea->transform()->SetLocalScale(glm::vec3(scale, 1.0f, scale));
    return sea;
}

} // namespace content
