/*
 * Turns the rows of kIslandTemplates into builder functions and registers them by path, along with
 * one for the sword pedestal. A builder, when called with a scene and a parent, makes the root
 * with its Island component, then hangs ground, centre mark, trees and gates under it, plus the
 * house for the home row. Parts are placed in the island's local space, and trees and gates both
 * measure from IslandOutline, so they follow the lobed shore. Island has to be on the root before
 * the centre mark is made, because the mark is stored in it.
 */
#include "content/world/IslandTemplates.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "content/scenes/MainScene.h"
#include "content/world/IslandGround.h"
#include "content/world/WorldTuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/items/SwordStone.h"
#include "content/world/HouseInside.h"
#include "game/world/HomeManager.h"
#include "game/world/Island.h"
#include "game/world/WarpSystem.h"

namespace content {

namespace {
constexpr float kPi = 3.14159265358979f;
// Where the run start lays the player on the home beach, kept free of trees.
const glm::vec3 kWakeUpSpot(11.0f, 0.0f, -13.0f);

// Both pointers are taken by value and moved on, so a caller passing a named pointer, as the
// ground does with its mesh, keeps its own.
void AddRenderer(engine::GameObject* _obj, std::shared_ptr<engine::Mesh> _mesh,
                 std::shared_ptr<engine::Material> _material) {
    _obj->AddComponent<engine::MeshFilter>()->SetMesh(std::move(_mesh));
    _obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(_material));
}

// Makes a new material on each call, so tinting one object later leaves the others alone. White is
// the default because the parts' colours are given to the MeshBuilder instead.
std::shared_ptr<engine::Material> PlainMaterial(const engine::Color& _color = engine::colors::white) {
    auto material = engine::Material::Create("Standard");
    material->color = _color;
    return material;
}

// Trees draw through the occluder shader, fully kept until the hub fades them.
std::shared_ptr<engine::Material> TreeMaterial() {
    // Created on the first call and kept for the whole run. Trees on different islands hold this
    // same material, so setting _Alpha on it changes them all at once; fading a single tree takes
    // a material of its own.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = engine::Material::Create("Custom/DitherTransparent");
        m->name = "Tree";
        m->SetFloat("_Alpha", 1.0f);
        return m;
    }();
    return material;
}

// Heights are shares of _height while widths are fixed, so a taller tree gets slimmer in
// proportion. The upper cone is narrower and 15% brighter, which sets the two tiers of leaves
// apart.
std::shared_ptr<engine::Mesh> TreeMesh(float _height) {
    const IslandLookTuning& look = kIslandLook;
    engine::MeshBuilder b;
    b.Add(engine::Mesh::Cylinder(8), {0.0f, _height * 0.3f, 0.0f}, {}, {0.45f, _height * 0.3f, 0.45f}, look.trunk);
    b.Add(engine::Mesh::Cone(10), {0.0f, _height * 0.65f, 0.0f}, {}, {3.2f, _height * 0.45f, 3.2f}, look.leaves);
    b.Add(engine::Mesh::Cone(10), {0.0f, _height * 0.95f, 0.0f}, {}, {2.3f, _height * 0.38f, 2.3f},
          look.leaves * 1.15f);
    return b.Build("Tree");
}

void AddTree(engine::Scene& _scene, engine::Transform* _parent, const glm::vec3& _pos, float _height) {
    engine::GameObject* tree = _scene.CreateGameObject("Tree", _parent);
    tree->layer = engine::Layers::Find("TREE");
    tree->transform()->SetLocalPosition(_pos);
    AddRenderer(tree, TreeMesh(_height), TreeMaterial());
    // Centring the capsule at half its height stands it on the tree's foot: a tree of height 6 has
    // its centre at 3.
    tree->AddComponent<engine::CapsuleCollider>(1.2f, _height, 1, glm::vec3(0.0f, _height * 0.5f, 0.0f));
}

// Scatters trees by drawing random spots and rejecting those too close to something. The generator
// starts from the template's seed, so the same build lays out an island the same way each time.
// Rejected spots use up draws too: changing a distance, or adding a draw, moves the trees that
// follow.
void AddTrees(engine::Scene& _scene, engine::Transform* _parent, const IslandTemplateTuning& _t, bool _home) {
    std::mt19937 rng(_t.seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<glm::vec3> placed;
    int tries = 0;
    // The cap of 400 tries ends the loop when the grass has no room left, so an island can get
    // fewer trees than treeCount. A count of zero draws nothing.
    while (static_cast<int>(placed.size()) < _t.treeCount && tries++ < 400) {
        const float a = 2.0f * kPi * unit(rng);
        const float grass = IslandOutline(_t, a) * _t.grassShare;
        // Runs from 7.5, clear of the centre mark, to 1.5 inside the grass edge. With the edge at
        // 20 that is 7.5 + 11 * unit, or 7.5 to 18.5.
        const float r = 7.5f + (grass - 9.0f) * unit(rng);
        const glm::vec3 p(r * std::cos(a), 0.0f, r * std::sin(a));
        bool free = true;
        for (const glm::vec3& q : placed) free = free && glm::distance(p, q) > 4.5f;
        // The Trees object sits at the island's origin, so p can be compared directly with the
        // house and wake-up spots, which are in island space as well.
        if (_home) free = free && glm::distance(p, kIslandLook.housePos) > 7.0f && glm::distance(p, kWakeUpSpot) > 6.0f;
        if (!free) continue;
        placed.push_back(p);
        // The height, 5 to 7, is drawn only for an accepted spot, after its angle and radius.
        AddTree(_scene, _parent, p, 5.0f + 2.0f * unit(rng));
    }
}

void AddCenterMark(engine::Scene& _scene, engine::Transform* _parent, Island* _island) {
    engine::GameObject* mark = _scene.CreateGameObject("CenterMark", _parent);
    engine::MeshBuilder b;
    b.Add(engine::Mesh::Cylinder(24), {0.0f, 0.02f, 0.0f}, {}, {3.0f, 0.03f, 3.0f}, kIslandLook.centerMark);
    // Smaller than the disc below and 0.02 higher, so the sand colour covers the middle and leaves
    // a ring of the mark's colour, without the two tops fighting for the same depth.
    b.Add(engine::Mesh::Cylinder(24), {0.0f, 0.04f, 0.0f}, {}, {2.0f, 0.03f, 2.0f}, kIslandLook.sand);
    AddRenderer(mark, b.Build("CenterMark"), PlainMaterial());
    _island->m_centerMarkObj = mark;
}

// One way off the island: the direction given to WarpSystem and the outline angle that places the
// gate. The two must agree, or a gate would stand on one side and dash toward another.
struct GateSide {
    WarpSystem::DIR_WARP_SYSTEM dir;
    const char* name;
    float angle; // of the outline: 0 is +x, a quarter turn is +z
};
// UP tests slot id + 5, which lies toward world +z; LEFT tests id + 1, toward world -x.
const GateSide kGateSides[] = {
    {WarpSystem::DIR_WARP_SYSTEM::UP, "Gate_UP", 0.5f * kPi},
    {WarpSystem::DIR_WARP_SYSTEM::LEFT, "Gate_LEFT", kPi},
    {WarpSystem::DIR_WARP_SYSTEM::RIGHT, "Gate_RIGHT", 0.0f},
    {WarpSystem::DIR_WARP_SYSTEM::DOWN, "Gate_DOWN", 1.5f * kPi},
};

// Two posts 4 apart along x with two crossbars, the lower one shorter and darker. The opening
// faces along z, which AddGates relies on when it turns the arch.
std::shared_ptr<engine::Mesh> GateArchMesh() {
    const engine::Color& c = kIslandLook.gatePost;
    engine::MeshBuilder b;
    b.Add(engine::Mesh::Cylinder(8), {-2.0f, 1.5f, 0.0f}, {}, {0.4f, 2.0f, 0.4f}, c);
    b.Add(engine::Mesh::Cylinder(8), {2.0f, 1.5f, 0.0f}, {}, {0.4f, 2.0f, 0.4f}, c);
    b.Add(engine::Mesh::Cube(), {0.0f, 3.4f, 0.0f}, {}, {5.6f, 0.35f, 0.5f}, c);
    b.Add(engine::Mesh::Cube(), {0.0f, 2.8f, 0.0f}, {}, {4.6f, 0.25f, 0.35f}, c * 0.8f);
    return b.Build("GateArch");
}

void AddGates(engine::Scene& _scene, engine::Transform* _parent, const IslandTemplateTuning& _t) {
    // This is 45% of the way from the grass edge to the shore line. With a grassShare of 0.8 it
    // gives 0.8 + 0.45 * 0.2 = 0.89, so an outline radius of 20 puts the gate 17.8 from the
    // centre.
    const float share = _t.grassShare + 0.45f * (1.0f - _t.grassShare);
    for (const GateSide& side : kGateSides) {
        const float r = IslandOutline(_t, side.angle) * share;
        engine::GameObject* gate = _scene.CreateGameObject(side.name, _parent);
        gate->transform()->SetLocalPosition(glm::vec3(r * std::cos(side.angle), -0.3f, r * std::sin(side.angle)));
        // The arch spans across the way out.
        const float yaw = side.dir == WarpSystem::DIR_WARP_SYSTEM::UP || side.dir == WarpSystem::DIR_WARP_SYSTEM::DOWN
                              ? 0.0f
                              : 90.0f;
        // UP and DOWN lead out along z and need no turn; LEFT and RIGHT lead out along x, so 90
        // degrees lays the crossbars along z. The trigger is as wide as it is deep, so its
        // footprint stays the same.
        gate->transform()->SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
        const float box = kIslandLook.gateBox;
        // Spans -0.5 to 3.5 above the gate, which is itself 0.3 down, so -0.8 to 3.2 in island
        // space. As a trigger it reports contact without blocking, and the arch has no collider of
        // its own.
        gate->AddComponent<engine::BoxCollider>(glm::vec3(box, 4.0f, box), glm::vec3(0.0f, 1.5f, 0.0f))
            ->SetIsTrigger(true);
        gate->AddComponent<WarpSystem>()->m_dir = side.dir;
        engine::GameObject* arch = _scene.CreateGameObject("Arch", gate->transform());
        AddRenderer(arch, GateArchMesh(), PlainMaterial());
    }
}

void AddHouse(engine::Scene& _scene, engine::Transform* _parent) {
    engine::GameObject* house = _scene.CreateGameObject("House_01", _parent);
    house->transform()->SetLocalPosition(kIslandLook.housePos);
    house->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
    engine::MeshBuilder b;
    b.Add(engine::Mesh::Cube(), {0.0f, 1.6f, 0.0f}, {}, {6.0f, 3.2f, 5.0f}, engine::ColorFromBytes(196, 150, 100));
    b.Add(engine::Mesh::Cone(4), {0.0f, 4.4f, 0.0f}, {0.0f, 45.0f, 0.0f}, {9.2f, 2.6f, 8.2f},
          engine::ColorFromBytes(170, 60, 45));
    // The door is centred 0.02 in front of the wall face at z -2.5, so its front stands out by
    // 0.045 and doesn't flicker against the wall.
    b.Add(engine::Mesh::Cube(), {0.0f, 1.0f, -2.52f}, {}, {1.4f, 2.0f, 0.05f}, engine::ColorFromBytes(90, 55, 30));
    AddRenderer(house, b.Build("House"), PlainMaterial());
    // Matches the wall block in size and centre, so the roof is not part of the collision.
    house->AddComponent<engine::BoxCollider>(glm::vec3(6.0f, 3.2f, 5.0f), glm::vec3(0.0f, 1.6f, 0.0f));
    house->AddComponent<HomeManager>();
    AddHouseInside(_scene, house);
}

// The index is captured by value because the builder outlives the registering loop. It must be a
// valid row, 0 to 4, as the array access isn't checked.
engine::TemplateBuilder IslandBuilder(int _index) {
    return [_index](engine::Scene& _scene, engine::Transform* _parent) -> engine::GameObject* {
        const IslandTemplateTuning& t = kIslandTemplates[static_cast<size_t>(_index)];
        const bool home = _index == kHomeTemplateIndex;
        const std::string path = t.path;
        // The object is named after the last path segment: "Prefab/Island/IslandNew004_s" gives
        // "IslandNew004_s". A path without a slash is used whole, since npos + 1 wraps to 0.
        engine::GameObject* root = _scene.CreateGameObject(path.substr(path.rfind('/') + 1), _parent);
        Island* island = root->AddComponent<Island>();
        island->m_posOffset = t.posOffset;
        island->m_sizeOffset = t.sizeOffset;
        island->m_innterDistance = t.innerDistance;
        island->m_itemFallSize = t.itemFallSize;
        island->m_texId = t.texId;

        engine::GameObject* ground = _scene.CreateGameObject("Ground", root->transform());
        ground->tag = "EARTH";
        // A negative result is not assigned, so the ground then keeps the layer it was created
        // with.
        if (const int layer = engine::Layers::Find(kEarthLayer); layer >= 0) ground->layer = layer;
        auto mesh = BuildIslandGround(t);
        // Collision and drawing take the same mesh, so what is walked on matches what is seen.
        ground->AddComponent<engine::MeshCollider>()->SetMesh(*mesh);
        AddRenderer(ground, mesh, PlainMaterial());

        AddCenterMark(_scene, root->transform(), island);
        engine::GameObject* trees = _scene.CreateGameObject("Trees", root->transform());
        AddTrees(_scene, trees->transform(), t, home);
        AddGates(_scene, root->transform(), t);
        if (home) AddHouse(_scene, root->transform());
        return root;
    };
}

// Its labels face the game camera, which looks down from the -z side: the legend floats above the
// stone, the score sits on a plaque on the front face.
void AddSwordStoneLabels(engine::Scene& _scene, engine::GameObject* _root, SwordStone& _stone) {
    engine::GameObject* legend = _scene.CreateGameObject("ExplainText", _root->transform());
    legend->transform()->SetLocalPosition(glm::vec3(0.0f, 1.9f, 0.0f));
    auto* mesh = legend->AddComponent<engine::TextMesh>();
    mesh->characterSize = 0.1f;
    mesh->fontSize = 36;
    // Dark ink reads on the grass and the sand the camera sees behind it.
    mesh->color = engine::Color(0.12f, 0.1f, 0.28f, 1.0f);
    mesh->anchor = engine::TextAnchor::LowerCenter;
    mesh->alignment = engine::TextAlignment::Center;
    mesh->billboard = true;
    mesh->castShadows = false;
    _stone.m_swordExplainText = mesh;

    using engine::ui::Node;
    Node plaque(_root->transform(), "ScorePlate");
    plaque.Size(130, 64);
    plaque.With<engine::ui::Canvas>(
        [](engine::ui::Canvas& _c) { _c.renderMode = engine::ui::RenderMode::WorldSpace; });
    plaque.Group(1.0f, false, false);
    // The block is turned by 12 degrees, which brings its front corner out to about z -0.97; at
    // -1.0 the plaque just clears it. The scale below makes 130 by 64 canvas units 1.43 by 0.70 in
    // the world, narrower than the 1.8 block.
    plaque.rt()->SetLocalPosition(glm::vec3(0.0f, -0.35f, -1.0f));
    plaque.rt()->SetLocalScale(glm::vec3(0.011f));
    Node(plaque, "Frame").Stretch().Image(engine::ColorFromBytes(70, 62, 50));
    // The inset of 5 leaves a rim of the lighter Frame showing around it.
    Node(plaque, "Inner").Stretch(5).Image(engine::ColorFromBytes(36, 32, 28));
    Node text(plaque, "Text");
    text.Stretch(2).Text("0", 46, engine::Color(1.0f, 0.84f, 0.3f, 1.0f));
    _stone.m_totalScoreText = text.Get<engine::ui::Text>();
}

engine::GameObject* BuildSwordStone(engine::Scene& _scene, engine::Transform* _parent) {
    engine::GameObject* root = _scene.CreateGameObject("SwordStone", _parent);
    engine::MeshBuilder b;
    const engine::Color stone = engine::ColorFromBytes(140, 140, 150);
    // A rough block with a smaller slab on top and the slot a sword goes in.
    b.Add(engine::Mesh::Cube(), {0.0f, -0.4f, 0.0f}, {0.0f, 12.0f, 0.0f}, {1.8f, 1.2f, 1.6f}, stone);
    b.Add(engine::Mesh::Cube(), {0.0f, 0.3f, 0.0f}, {0.0f, -8.0f, 0.0f}, {1.25f, 0.4f, 1.15f}, stone * 1.15f);
    b.Add(engine::Mesh::Cube(), {0.0f, 0.51f, 0.0f}, {}, {0.16f, 0.03f, 0.45f},
          engine::ColorFromBytes(40, 40, 45));
    AddRenderer(root, b.Build("SwordStone"), PlainMaterial());
    // One box from y -1.0 to 0.6 stands in for both the block and the slab, ignoring their small
    // turns.
    root->AddComponent<engine::BoxCollider>(glm::vec3(1.8f, 1.6f, 1.6f), glm::vec3(0.0f, -0.2f, 0.0f));
    // Where a planted sword's guard rests: above the slot, the blade's tip in the stone.
    engine::GameObject* rest = _scene.CreateGameObject("SwordPos", root->transform());
    rest->transform()->SetLocalPosition(glm::vec3(0.0f, 1.2f, 0.0f));
    auto* pedestal = root->AddComponent<SwordStone>();
    // The pedestal keeps a pointer to this empty child, so moving the child moves the resting
    // place without touching SwordStone.
    pedestal->m_swordObj = rest;
    AddSwordStoneLabels(_scene, root, *pedestal);
    return root;
}
} // namespace

// Has to run before a path is looked up, as BuildTitleDemo does for its island. Nothing is placed
// in a scene by IslandBuilder itself; it only returns the function that will do so.
void RegisterIslandTemplates() {
    for (int i = 0; i < kIslandTemplateCount; ++i)
        engine::Templates::Register(kIslandTemplates[static_cast<size_t>(i)].path, IslandBuilder(i));
    engine::Templates::Register(Island::SWORD_STONE_PATH, BuildSwordStone);
}

} // namespace content
