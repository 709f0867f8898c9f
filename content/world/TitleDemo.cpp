/*
 * Sets up the title's scenery around one centre point: an instantiated island template, animal
 * models, a turning flock of gulls and a camera. The numbers come from kTitleDemo and
 * kDemoAnimals, and positions are offsets from the centre, so moving islandPos moves the whole
 * scene. The island template has to be registered beforehand; the other parts don't depend on it.
 * After building, the only motion set up here is the Rotate component on the flock, which carries
 * its child gulls round.
 */
#include "content/world/TitleDemo.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/enemies/EnemyTuning.h"
#include "content/enemies/Quadruped.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/core/ui/Rotate.h"

namespace content {

namespace {
struct TitleDemoTuning {
    // 1500 units from home: beyond the game camera's far plane, and the island grid beyond the title
    // camera's.
    glm::vec3 islandPos;
    const char* islandTemplate;
    // The title camera, from the island's centre, looking at a point above it.
    glm::vec3 cameraOffset;
    glm::vec3 lookOffset;
    float cameraFar;
    float gullHeight;
    float gullRadius;
    int gullSpeed; // degrees per second about the island
};
// The camera sits 42 up and 78 back, about 89 from the centre, well within its far plane of 400.
// It looks toward +z, away from home at the origin.
const TitleDemoTuning kTitleDemo{
    .islandPos = {0.0f, 0.0f, 1500.0f},
    .islandTemplate = "Prefab/Island/IslandNew004_s",
    .cameraOffset = {0.0f, 42.0f, -78.0f},
    .lookOffset = {0.0f, 0.0f, 0.0f},
    .cameraFar = 400.0f,
    .gullHeight = 16.0f,
    .gullRadius = 16.0f,
    .gullSpeed = 14,
};

// The second part of at is used as z, so {7, -4} stands at (7, 0, -4) from the island's centre.
// The yaw is in degrees.
struct DemoAnimal {
    EnemyAI::TYPE_ENEMY type;
    glm::vec2 at; // on the island, from its centre
    float yaw;
};
const DemoAnimal kDemoAnimals[] = {
    {.type = EnemyAI::TYPE_ENEMY::RABBIT, .at = {-6.0f, -8.0f}, .yaw = 200.0f},
    {.type = EnemyAI::TYPE_ENEMY::RABBIT, .at = {-3.5f, -10.0f}, .yaw = 150.0f},
    {.type = EnemyAI::TYPE_ENEMY::COW, .at = {7.0f, -4.0f}, .yaw = 240.0f},
    {.type = EnemyAI::TYPE_ENEMY::BOAR, .at = {2.0f, 6.0f}, .yaw = 120.0f},
    {.type = EnemyAI::TYPE_ENEMY::WOLF, .at = {-9.0f, 3.0f}, .yaw = 90.0f},
};

std::shared_ptr<engine::Material> Plain(const engine::Color& _c) {
    auto m = engine::Material::Create("Standard");
    m->color = _c;
    return m;
}

// A gull facing +z: white body and head, grey wings raised in a shallow V, a yellow beak.
std::shared_ptr<engine::Mesh> GullMesh() {
    // Built once and shared by the gulls, so a change to this mesh shows on all of them.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        const auto cube = engine::Mesh::Cube();
        const engine::Color white(0.97f, 0.97f, 0.95f, 1.0f), grey(0.6f, 0.63f, 0.68f, 1.0f),
            tip(0.2f, 0.2f, 0.22f, 1.0f), beak(1.0f, 0.75f, 0.15f, 1.0f);
        engine::MeshBuilder b;
        b.Add(cube, {0.0f, 0.0f, 0.0f}, {}, {0.35f, 0.3f, 1.1f}, white);
        b.Add(cube, {0.0f, 0.12f, 0.6f}, {}, {0.28f, 0.26f, 0.3f}, white);
        b.Add(cube, {0.0f, 0.08f, 0.85f}, {}, {0.08f, 0.08f, 0.25f}, beak);
        for (float side : {-1.0f, 1.0f}) {
            // Multiplying by side mirrors the wing, its roll included: +18 degrees on the right
            // and -18 on the left both lift the outer end. The steeper tip starts about where the
            // wing ends.
            b.Add(cube, {side * 0.75f, 0.18f, 0.05f}, {0.0f, 0.0f, side * 18.0f}, {1.2f, 0.05f, 0.5f}, grey);
            b.Add(cube, {side * 1.45f, 0.45f, 0.0f}, {0.0f, 0.0f, side * 28.0f}, {0.45f, 0.05f, 0.4f}, tip);
        }
        b.Add(cube, {0.0f, 0.0f, -0.65f}, {}, {0.3f, 0.05f, 0.35f}, white);
        return b.Build("Seagull");
    }();
    return mesh;
}

// Places three gulls on circles around the flock's own axis. The flock must be positioned and
// turned before the loop, because each gull's heading is worked out from its world rotation.
void BuildSeagulls(engine::Scene& _scene, const glm::vec3& _center) {
    engine::GameObject* flock = _scene.CreateGameObject("Seagulls");
    engine::Transform* t = flock->transform();
    t->SetPosition(_center + glm::vec3(0.0f, kTitleDemo.gullHeight, 0.0f));
    // Rotate spins about local z: the flock lies with local z pointing up.
    t->SetEulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
    flock->AddComponent<Rotate>()->speed = kTitleDemo.gullSpeed;
    // One degree about local z, the small turn used below to find which way a gull is moving. It
    // is positive like gullSpeed; reversing the speed alone would leave the gulls flying tail
    // first.
    const glm::quat step = engine::Transform::EulerToQuat(glm::vec3(0.0f, 0.0f, 1.0f));
    const float radii[] = {kTitleDemo.gullRadius, kTitleDemo.gullRadius * 0.7f, kTitleDemo.gullRadius * 1.2f};
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.1f;
        // With the flock laid over, local x and y span the horizontal circle and local z is
        // height: the gulls fly at 16, 17.5 and 19 above the centre, with radii 16, 11.2 and 19.2.
        // Steps of 2.1 radians, about 120 degrees, spread them round.
        const glm::vec3 local(radii[i] * std::cos(a), radii[i] * std::sin(a), static_cast<float>(i) * 1.5f);
        engine::GameObject* gull = _scene.CreateGameObject("Seagull" + std::to_string(i), t);
        gull->transform()->SetLocalPosition(local);
        // Faces the way the flock's turn carries it.
        const glm::vec3 ahead = t->rotation() * (step * local - local);
        // Needs the local position set first, since the target is measured from the gull's world
        // position.
        gull->transform()->LookAt(gull->transform()->position() + glm::normalize(ahead));
        gull->transform()->SetLocalScale(glm::vec3(1.3f));
        gull->AddComponent<engine::MeshFilter>()->SetMesh(GullMesh());
        gull->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Plain(engine::colors::white));
    }
}

// Only the look of each enemy type is used: the holder carries place and yaw, and the model is
// built beneath it with no enemy component added here.
void BuildDemoAnimals(engine::Scene& _scene, const glm::vec3& _center) {
    engine::GameObject* root = _scene.CreateGameObject("DemoAnimals");
    root->transform()->SetPosition(_center);
    for (const DemoAnimal& a : kDemoAnimals) {
        engine::GameObject* holder = _scene.CreateGameObject("Animal", root->transform());
        holder->transform()->SetLocalPosition(glm::vec3(a.at.x, 0.0f, a.at.y));
        holder->transform()->SetLocalEulerAngles(glm::vec3(0.0f, a.yaw, 0.0f));
        BuildQuadrupedModel(_scene, holder->transform(), EnemyTuningOf(a.type).look);
    }
}
} // namespace

void BuildTitleDemo(engine::Scene& _scene) {
    const glm::vec3 center = kTitleDemo.islandPos;
    // A missing template is logged and the rest is still built, so the title keeps its camera even
    // without an island.
    if (auto tmpl = engine::Templates::Find(kTitleDemo.islandTemplate)) {
        // glm::quat takes w first, so this is the identity: the island stands unturned.
        engine::GameObject* island = engine::Instantiate(*tmpl, center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        island->name = "DemoIsland";
    } else {
        engine::Log::Error(std::string("MainScene: no demo island template ") + kTitleDemo.islandTemplate);
    }
    BuildDemoAnimals(_scene, center);
    BuildSeagulls(_scene, center);

    engine::GameObject* cam = _scene.CreateGameObject("TitleCamera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->farClipPlane = kTitleDemo.cameraFar;
    cam->transform()->SetPosition(center + kTitleDemo.cameraOffset);
    // Comes after SetPosition, as the direction depends on where the camera stands.
    cam->transform()->LookAt(center + kTitleDemo.lookOffset);
}

} // namespace content
