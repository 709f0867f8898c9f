// The player's stand-in figure: a humanoid of primitives with its origin at the feet. Every limb
// hangs from a pivot object (the bone the animator turns) that carries the mesh as a child, so a
// turn swings the limb about its joint.
#include "content/characters/PlayerContent.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace content {

namespace {
struct Part {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    glm::vec3 offset;
    glm::vec3 scale;
    engine::Color color;
};

engine::GameObject* Bone(engine::Scene& _scene, const std::string& _name, engine::Transform* _parent,
                         const glm::vec3& _pos) {
    engine::GameObject* bone = _scene.CreateGameObject(_name, _parent);
    bone->transform()->SetLocalPosition(_pos);
    return bone;
}

void Mesh(engine::Scene& _scene, engine::GameObject* _bone, const Part& _part) {
    engine::GameObject* obj = _scene.CreateGameObject(_part.name, _bone->transform());
    obj->transform()->SetLocalPosition(_part.offset);
    obj->transform()->SetLocalScale(_part.scale);
    obj->AddComponent<engine::MeshFilter>()->SetMesh(_part.mesh);
    auto material = engine::Material::Create("Standard");
    material->color = _part.color;
    obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}
} // namespace

engine::GameObject* BuildPlayerModel(engine::Scene& _scene, engine::Transform* _root) {
    using namespace player_colors;
    const auto cube = engine::Mesh::Cube();
    const auto sphere = engine::Mesh::Sphere();
    const auto capsule = engine::Mesh::Capsule();

    engine::GameObject* model = Bone(_scene, bones::kModel, _root, glm::vec3(0.0f));
    // Drawn a little larger than life so that it reads at the camera's distance.
    model->transform()->SetLocalScale(glm::vec3(kPlayerScale));
    engine::GameObject* hips = Bone(_scene, bones::kHips, model->transform(), glm::vec3(0.0f, 1.0f, 0.0f));
    Mesh(_scene, hips, {"Shirt", cube, {0.0f, 0.42f, 0.0f}, {0.72f, 0.82f, 0.42f}, kShirt});
    Mesh(_scene, hips, {"Belt", cube, {0.0f, 0.02f, 0.0f}, {0.74f, 0.12f, 0.44f}, kBelt});

    engine::GameObject* head = Bone(_scene, bones::kHead, hips->transform(), glm::vec3(0.0f, 0.85f, 0.0f));
    Mesh(_scene, head, {"Face", sphere, {0.0f, 0.32f, 0.0f}, {0.58f, 0.6f, 0.58f}, kSkin});
    Mesh(_scene, head, {"Hair", sphere, {0.0f, 0.45f, -0.04f}, {0.62f, 0.4f, 0.62f}, kHair});
    // Eyes on the +z side: the way the player faces.
    Mesh(_scene, head, {"EyeL", sphere, {0.12f, 0.34f, 0.27f}, {0.08f, 0.1f, 0.05f}, kEye});
    Mesh(_scene, head, {"EyeR", sphere, {-0.12f, 0.34f, 0.27f}, {0.08f, 0.1f, 0.05f}, kEye});

    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 0.47f : -0.47f;
        engine::GameObject* arm = Bone(_scene, side == 0 ? bones::kArmL : bones::kArmR, hips->transform(),
                                       glm::vec3(x, 0.76f, 0.0f));
        Mesh(_scene, arm, {"Sleeve", capsule, {0.0f, -0.12f, 0.0f}, {0.24f, 0.14f, 0.24f}, kShirt});
        Mesh(_scene, arm, {"Arm", capsule, {0.0f, -0.38f, 0.0f}, {0.17f, 0.3f, 0.17f}, kSkin});
        engine::GameObject* hand = Bone(_scene, side == 0 ? "HandL" : "HandR", arm->transform(),
                                        glm::vec3(0.0f, -0.72f, 0.0f));
        Mesh(_scene, hand, {"Fist", sphere, {0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, kSkin});
        if (side == 1) {
            // The sword stands out of the fist, blade forward when the arm is raised.
            engine::GameObject* weaponPos = Bone(_scene, bones::kWeaponPos, hand->transform(), glm::vec3(0.0f));
            weaponPos->transform()->SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        }

        engine::GameObject* leg = Bone(_scene, side == 0 ? bones::kLegL : bones::kLegR, hips->transform(),
                                       glm::vec3(x * 0.4f, 0.0f, 0.0f));
        Mesh(_scene, leg, {"Trousers", cube, {0.0f, -0.42f, 0.0f}, {0.28f, 0.84f, 0.32f}, kTrousers});
        Mesh(_scene, leg, {"Shoe", cube, {0.0f, -0.93f, 0.06f}, {0.3f, 0.16f, 0.44f}, kShoe});
    }
    return model;
}

} // namespace content
