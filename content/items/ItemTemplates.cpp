/*
 * Turns item and weapon descriptions into builder functions and registers them under prefab paths.
 * Lying items come from a table whose rows go through ItemBuilder, while the two weapons go
 * through WeaponBuilder and the hit cube has a plain function. Registration creates no scene
 * objects: a builder does its work when it is called with a scene and a parent, and then returns
 * the root object it made. The builders keep their own copies of the settings, so they can be
 * called repeatedly. Item and weapon roots carry a WorldItem that holds the item record.
 */
#include "content/items/ItemTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "content/items/ItemModels.h"
#include "content/resources/SwordPicture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "game/core/records/Weapon.h"
#include "game/items/WorldItem.h"

namespace content {

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;
using MeshFn = std::function<std::shared_ptr<engine::Mesh>()>;

// What the editor held on each item template.
struct ItemTemplate {
    // Rows are written with designated initialisers, which C++ requires in declaration order, so
    // moving a field here breaks the rows that name it. The pointer is kept and not the text, so
    // it must refer to a string that outlives the builders, as a literal does.
    const char* path;
    T type;
    // A function and not a finished mesh, so the geometry is assembled when an item is built and
    // not when the table is set up.
    MeshFn mesh;
    Item::TYPE_EFFICACY efficacy = Item::TYPE_EFFICACY::NONE;
    float value = 0.0f;    // hunger healed when eaten
    // Being squared, the default of 2.0 stands for a distance of about 1.41.
    float getDir = 2.0f;   // squared pick-up reach
    float radius = 0.3f;   // collider the item settles on
};

// Ores take their colour from the same function as the sword blades and the ore icons, so one
// change there keeps all three matching.
engine::Color OreColor(Weapon::COLOR _c) {
    return SwordBladeColor(_c);
}

// Hands out the table and writes its length to _count. The array is a function-local static, set
// up on the first call, so the returned pointer stays valid afterwards. Mushrooms and ores are
// wrapped in lambdas because their mesh functions take arguments and MeshFn takes none. Rows that
// leave out a field get the default from the struct: an ore, for instance, has no efficacy, a
// value of 0 and a radius of 0.3.
const ItemTemplate* Table(size_t& _count) {
    namespace m = item_models;
    static const ItemTemplate table[] = {
        {.path = "Prefab/Food/Apple", .type = T::FRUIT, .mesh = m::Apple, .efficacy = Item::TYPE_EFFICACY::STA_HEAL,
         .value = 20.0f},
        {.path = "Prefab/Food/Meat_001", .type = T::MEAT, .mesh = m::Meat, .efficacy = Item::TYPE_EFFICACY::STA_HEAL,
         .value = 40.0f},
        {.path = "Prefab/Food/Home_meat", .type = T::HOME_MEATS, .mesh = m::HomeMeat,
         .efficacy = Item::TYPE_EFFICACY::NONE, .value = 50.0f},
        {.path = "Prefab/CraftMaterial/Stone_001", .type = T::STONE, .mesh = m::Stone},
        {.path = "Prefab/Island/Branch_001", .type = T::BLANCH, .mesh = m::Branch},
        {.path = "Prefab/CraftMaterial/StoneBlock", .type = T::STONE_BLOCK, .mesh = m::StoneBlock},
        {.path = "Prefab/CraftMaterial/Wara", .type = T::WARA, .mesh = m::Straw},
        {.path = "Prefab/CraftMaterial/BigWood", .type = T::WOOD, .mesh = m::BigWood, .radius = 0.5f},
        {.path = "Prefab/OtherItem/FirePlace", .type = T::FIRE_PLACE, .mesh = m::FirePlace, .radius = 0.5f},
        {.path = "Prefab/OtherItem/Pitfalls", .type = T::PITFALLS, .mesh = m::Pitfall, .radius = 0.5f},
        {.path = "Prefab/OtherItem/Mushroom_comeon", .type = T::MUSHROOM_COMEON,
         .mesh = [] { return m::Mushroom({0.75f, 0.35f, 0.85f, 1.0f}, true); }},
        {.path = "Prefab/CraftMaterial/Mushroom_red", .type = T::MUSHROOM_RED,
         .mesh = [] { return m::Mushroom({0.9f, 0.15f, 0.1f, 1.0f}, true); }},
        {.path = "Prefab/CraftMaterial/Mushroom_yellow", .type = T::MUSHROOM_YELLOW,
         .mesh = [] { return m::Mushroom({0.98f, 0.85f, 0.15f, 1.0f}, false); }},
        {.path = "Prefab/CraftMaterial/Jewel001", .type = T::RAINBOW_ORE, .mesh = m::Jewel},
        {.path = "Prefab/CraftMaterial/ore/ore_yellow01", .type = T::ORE_YELLOW,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::YELLOW)); }},
        {.path = "Prefab/CraftMaterial/ore/ore_lightblue01", .type = T::ORE_LIGHTBLUE,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::LIGHTBLUE)); }},
        {.path = "Prefab/CraftMaterial/ore/ore_purple01", .type = T::ORE_PURPLE,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::PURPLE)); }},
        {.path = "Prefab/CraftMaterial/ore/ore_red01", .type = T::ORE_RED,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::RED)); }},
        {.path = "Prefab/CraftMaterial/ore/ore_black01", .type = T::ORE_BLACK,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::BLACK)); }},
        {.path = "Prefab/CraftMaterial/ore/ore_blue01", .type = T::ORE_BLUE,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::BLUE)); }},
        {.path = "Prefab/CraftMaterial/ore/ore_green01", .type = T::ORE_GREEN,
         .mesh = [] { return m::Ore(OreColor(Weapon::COLOR::GREEN)); }},
    };
    _count = std::size(table);
    return table;
}

// Gives _obj a mesh and a renderer with a material of its own, so tinting one item later doesn't
// touch another. The material is white because the colours were already given to the parts of the
// mesh.
void AddMesh(engine::GameObject* _obj, std::shared_ptr<engine::Mesh> _mesh) {
    _obj->AddComponent<engine::MeshFilter>()->SetMesh(std::move(_mesh));
    auto material = engine::Material::Create("Standard");
    material->color = engine::colors::white;
    _obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// Yields the object name for a template path: "Prefab/CraftMaterial/ore/ore_red01" becomes
// "ore_red01". A path without a slash comes back whole, and one that ends in a slash gives an
// empty name.
std::string LastSegment(const std::string& _path) {
    const size_t slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

// A lying item: model, the collider it settles on, a light body with gravity, its record and the
// score text above it.
engine::TemplateBuilder ItemBuilder(const ItemTemplate& _t) {
    // The lambda outlives this call, so it captures a copy of the row and not the reference it was
    // given.
    const ItemTemplate t = _t;
    return [t](engine::Scene& _scene, engine::Transform* _parent) -> engine::GameObject* {
        engine::GameObject* root = _scene.CreateGameObject(LastSegment(t.path), _parent);
        // The model is a child of its own so that its scale applies to the mesh alone; the
        // collider on the root and the score text beside it keep their sizes.
        engine::GameObject* model = _scene.CreateGameObject("Model", root->transform());
        AddMesh(model, t.mesh());
        // Drawn about twice the mesh size so a lying item reads from the game camera.
        model->transform()->SetLocalScale(glm::vec3(1.8f));
        // Raising the centre by the radius puts the bottom of the sphere at the root's origin,
        // where the models rest: a radius of 0.5 spans y = 0 to 1.
        root->AddComponent<engine::SphereCollider>(t.radius, glm::vec3(0.0f, t.radius, 0.0f));
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->SetMass(1.0f);
        body->SetUseGravity(true);
        auto* item = root->AddComponent<WorldItem>();
        item->m_item.m_itemType = t.type;
        item->m_item.m_itemEfficacy = t.efficacy;
        item->m_item.m_value = t.value;
        item->m_item.m_getDir = t.getDir;
        engine::GameObject* score = _scene.CreateGameObject("ScoreText", root->transform());
        score->transform()->SetLocalPosition(glm::vec3(0.0f, 1.4f, 0.0f));
        auto* text = score->AddComponent<engine::TextMesh>();
        text->billboard = true;
        text->characterSize = 0.05f;
        text->fontSize = 40;
        text->color = engine::Color(1.0f, 0.95f, 0.4f, 1.0f);
        // The item keeps a plain pointer to the text in its child object, so that child must not
        // be destroyed while the item still uses it. The wording is not set here.
        item->m_scoreUIText = text;
        return root;
    };
}

// Spear and stone sword: the model along +Y, "ColiderParent" for the hit cube the equip step adds,
// a pick-up collider and the weapon record.
engine::TemplateBuilder WeaponBuilder(const char* _name, W _weapon, MeshFn _mesh) {
    // Copied into a string so the returned lambda owns the name and doesn't depend on the caller's
    // pointer.
    const std::string name = _name;
    return [name, _weapon, _mesh](engine::Scene& _scene, engine::Transform* _parent) -> engine::GameObject* {
        engine::GameObject* root = _scene.CreateGameObject(name, _parent);
        root->tag = "WEAPON";
        engine::GameObject* model = _scene.CreateGameObject("Model", root->transform());
        AddMesh(model, _mesh());
        engine::GameObject* colParent = _scene.CreateGameObject("ColiderParent", root->transform());
        // Height 0.7 is the middle of the 1.4 tall pick-up box below, which spans y = 0 to 1.4. A
        // hit cube placed here without an offset covers the same stretch, as it is 1.4 tall too.
        colParent->transform()->SetLocalPosition(glm::vec3(0.0f, 0.7f, 0.0f));
        auto* hit = root->AddComponent<engine::BoxCollider>(glm::vec3(0.25f, 1.4f, 0.2f), glm::vec3(0.0f, 0.7f, 0.0f));
        // As a trigger the box reports contacts without pushing anything. The weapon gets no
        // Rigidbody here, unlike the lying items, so it doesn't fall.
        hit->SetIsTrigger(true);
        auto* item = root->AddComponent<WorldItem>();
        item->m_item.m_itemType = T::WEAPON;
        // The weapon kind is what tells the two weapons' records apart. Value and pick-up reach
        // are not set, so they keep the defaults of the record.
        item->m_item.m_weaponType = _weapon;
        item->m_item.m_itemEfficacy = Item::TYPE_EFFICACY::NONE;
        root->AddComponent<Weapon>();
        return root;
    };
}

// The hit cube under a held weapon: the trigger the swing enables and the trail it leaves.
engine::GameObject* BuildColiderCube(engine::Scene& _scene, engine::Transform* _parent) {
    engine::GameObject* cube = _scene.CreateGameObject("ColiderCube", _parent);
    cube->tag = "WEAPON";
    auto* box = cube->AddComponent<engine::BoxCollider>(glm::vec3(0.3f, 1.4f, 0.3f));
    box->SetIsTrigger(true);
    auto* trail = cube->AddComponent<engine::TrailRenderer>();
    // The trail lasts 0.2 seconds and fades from 0.7 alpha to nothing.
    trail->time = 0.2f;
    trail->startWidth = 1.7f;
    trail->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
    trail->endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    return cube;
}
} // namespace

void RegisterItemTemplates() {
    // These are the builders of their paths: they replace any plain stand-in registered before.
    size_t count = 0;
    const ItemTemplate* table = Table(count);
    // ItemBuilder copies the row, so nothing registered here points back into the table except the
    // path literals.
    for (size_t i = 0; i < count; ++i)
        engine::Templates::Register(table[i].path, ItemBuilder(table[i]));
    engine::Templates::Register("Prefab/Weapon/Spear", WeaponBuilder("Spear", W::SPEAR_001, item_models::Spear));
    engine::Templates::Register("Prefab/Weapon/Sword_base",
                                WeaponBuilder("Sword_base", W::SWORD_001, item_models::StoneSword));
    engine::Templates::Register("Prefab/Weapon/ColiderCube", BuildColiderCube);
}

} // namespace content
