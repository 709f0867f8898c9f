#include "content/world/HouseInside.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace content {

namespace {
using engine::Color;
using engine::Mesh;

void AddRenderer(engine::GameObject* _obj, std::shared_ptr<Mesh> _mesh) {
    _obj->AddComponent<engine::MeshFilter>()->SetMesh(std::move(_mesh));
    auto material = engine::Material::Create("Standard");
    material->color = engine::colors::white;
    _obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

std::shared_ptr<Mesh> RoomMesh() {
    const Color floor{0.55f, 0.4f, 0.25f, 1.0f};
    const Color straw{0.9f, 0.78f, 0.4f, 1.0f};
    const Color cloth{0.35f, 0.55f, 0.8f, 1.0f};
    const Color wood{0.45f, 0.28f, 0.14f, 1.0f};
    const Color stone{0.5f, 0.5f, 0.52f, 1.0f};
    const Color meat{0.6f, 0.25f, 0.15f, 1.0f};
    const auto cube = Mesh::Cube();
    engine::MeshBuilder b;
    b.Add(cube, {0.0f, 0.03f, 0.0f}, {}, {5.6f, 0.06f, 4.6f}, floor);
    // Straw bed with a blanket and a pillow.
    b.Add(cube, {-1.6f, 0.2f, 1.2f}, {}, {2.0f, 0.3f, 1.2f}, straw);
    b.Add(cube, {-1.3f, 0.38f, 1.2f}, {}, {1.3f, 0.08f, 1.1f}, cloth);
    b.Add(cube, {-2.35f, 0.42f, 1.2f}, {}, {0.4f, 0.15f, 0.7f}, Color(0.95f, 0.95f, 0.9f, 1.0f));
    // Table and stool.
    b.Add(cube, {1.4f, 0.8f, 1.0f}, {}, {1.2f, 0.1f, 0.9f}, wood);
    for (float x : {0.9f, 1.9f})
        for (float z : {0.65f, 1.35f})
            b.Add(cube, {x, 0.4f, z}, {}, {0.1f, 0.8f, 0.1f}, wood);
    b.Add(Mesh::Cylinder(10), {1.4f, 0.25f, 0.1f}, {}, {0.5f, 0.25f, 0.5f}, wood);
    // Hearth of stones with embers.
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        b.Add(Mesh::Sphere(8), {1.6f + 0.4f * glm::cos(a), 0.1f, -1.4f + 0.4f * glm::sin(a)}, {}, glm::vec3(0.25f),
              stone);
    }
    b.Add(Mesh::Cone(8), {1.6f, 0.3f, -1.4f}, {}, {0.35f, 0.4f, 0.35f}, Color(1.0f, 0.5f, 0.1f, 1.0f));
    // The meat shelf: the rations are kept here.
    b.Add(cube, {-2.5f, 1.2f, -1.5f}, {}, {0.4f, 0.08f, 1.4f}, wood);
    for (float z : {-2.0f, -1.5f, -1.0f})
        b.Add(Mesh::Sphere(10), {-2.5f, 1.38f, z}, {}, {0.3f, 0.25f, 0.3f}, meat);
    return b.Build("HouseInside");
}
} // namespace

void AddHouseInside(engine::Scene& _scene, engine::GameObject* _house) {
    engine::GameObject* room = _scene.CreateGameObject("Inside", _house->transform());
    AddRenderer(room, RoomMesh());
    // The walls fade like trees when they stand between the camera and the player inside: the
    // house joins their layer and draws through the same occluder shader, fully kept until faded.
    _house->layer = engine::Layers::Find("TREE");
    if (auto* walls = _house->GetComponent<engine::MeshRenderer>()) {
        auto material = engine::Material::Create("Custom/DitherTransparent");
        material->name = "House";
        material->color = engine::colors::white;
        material->SetFloat("_Alpha", 1.0f);
        walls->SetSharedMaterial(std::move(material));
    }
    // The trigger sits on the house itself, where the house component hears it; the player carries no
    // body of its own, so the house holds a still one for the contact.
    auto* body = _house->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    _house->AddComponent<engine::BoxCollider>(glm::vec3(3.0f, 2.5f, 2.5f), glm::vec3(0.0f, 1.2f, 0.0f))
        ->SetIsTrigger(true);
}

} // namespace content
