/*
 * Supplies the builders that create template objects: a plain named object for an arbitrary path,
 * and a complete sword for a design number. Both functions only return a lambda holding copies of
 * its inputs; objects come into being when that lambda is called with a scene and a parent. For a
 * sword, the catalogue entry gives the form and colour, SwordMesh turns them into one mesh,
 * AddMesh puts it on a child object, and the root carries the collider and the Weapon component.
 */
#include "content/resources/StandInTemplates.h"

#include <memory>

#include "content/resources/SwordPicture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/util/ResourceManager.h"
#include "game/core/records/Weapon.h"

namespace content {

namespace {
// "Prefab/UI/Foo" gives "Foo"; a path without a slash comes back whole.
std::string LastSegment(const std::string& _path) {
    const size_t slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

// Each call creates a new material, so the colour set here stays with this object even when the
// mesh is shared.
void AddMesh(engine::GameObject* _obj, std::shared_ptr<engine::Mesh> _mesh, const engine::Color& _color) {
    _obj->AddComponent<engine::MeshFilter>()->SetMesh(std::move(_mesh));
    auto material = engine::Material::Create("Standard");
    material->color = _color;
    _obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// Blade along +Y from the guard, shaped by the design's form; the hilt below the origin.
std::shared_ptr<engine::Mesh> SwordMesh(const Weapon::SwordInfo& _info, const engine::Color& _blade) {
    const auto cube = engine::Mesh::Cube();
    const engine::Color hilt{0.42f, 0.26f, 0.13f, 1.0f};
    const engine::Color guard{0.85f, 0.68f, 0.25f, 1.0f};
    engine::MeshBuilder b;
    // Taking the cube as one unit across, the hilt spans y from -0.5 to 0, and the guard ends at
    // 0.05, where the blade (0.7 plus or minus 0.65) begins.
    b.Add(cube, {0.0f, -0.25f, 0.0f}, {}, {0.07f, 0.5f, 0.07f}, hilt);
    b.Add(cube, {0.0f, 0.02f, 0.0f}, {}, {0.45f, 0.06f, 0.1f}, guard);
    // Forms not named in this switch keep this width; their own features, if any, are added by the
    // second switch.
    float width = 0.14f;
    switch (_info.form) {
    case Weapon::FORM::BIG:
        width = 0.3f;
        break;
    case Weapon::FORM::THIN:
    case Weapon::FORM::SHARP:
        width = 0.08f;
        break;
    default:
        break;
    }
    b.Add(cube, {0.0f, 0.7f, 0.0f}, {}, {width, 1.3f, 0.03f}, _blade);
    // The point is a square turned 45 degrees. Its diagonal is 0.7 * 1.414, or about 0.99 of the
    // blade width, so its corners line up with the blade's edges.
    b.Add(cube, {0.0f, 1.38f, 0.0f}, {0.0f, 0.0f, 45.0f}, {width * 0.7f, width * 0.7f, 0.03f}, _blade);
    switch (_info.form) {
    case Weapon::FORM::TOGETOGE:
        // Four spikes at heights 0.3, 0.55, 0.8 and 1.05, alternating between +X and -X. At the
        // default width they sit 0.07 + 0.05 = 0.12 from the centre line.
        for (int i = 0; i < 4; ++i) {
            const float y = 0.3f + 0.25f * static_cast<float>(i);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            b.Add(cube, {side * (width * 0.5f + 0.05f), y, 0.0f}, {0.0f, 0.0f, 45.0f}, {0.09f, 0.09f, 0.03f},
                  _blade);
        }
        break;
    case Weapon::FORM::FUTAMATA:
        // Two mirrored prongs with opposite tilts flank the normal point, which is still there
        // between them.
        b.Add(cube, {0.12f, 1.35f, 0.0f}, {0.0f, 0.0f, -20.0f}, {0.07f, 0.4f, 0.03f}, _blade);
        b.Add(cube, {-0.12f, 1.35f, 0.0f}, {0.0f, 0.0f, 20.0f}, {0.07f, 0.4f, 0.03f}, _blade);
        break;
    case Weapon::FORM::CURVE:
        b.Add(cube, {0.08f, 1.25f, 0.0f}, {0.0f, 0.0f, -25.0f}, {width, 0.5f, 0.03f}, _blade);
        break;
    case Weapon::FORM::SPECIAL:
        b.Add(engine::Mesh::Sphere(), {0.0f, 0.5f, 0.0f}, {}, {0.12f, 0.12f, 0.12f},
              engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        break;
    default:
        break;
    }
    return b.Build("SwordBlade");
}
} // namespace

engine::TemplateBuilder StandInBuilder(const std::string& _path) {
    const std::string name = LastSegment(_path);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // "Prefab/UI/" further along the path does not count.
    const bool ui = _path.rfind("Prefab/UI/", 0) == 0;
    return [name, ui](engine::Scene& _scene, engine::Transform* _parent) -> engine::GameObject* {
        if (ui) return _scene.CreateUIObject(name, _parent);
        engine::GameObject* obj = _scene.CreateGameObject(name, _parent);
        AddMesh(obj, engine::Mesh::Cube(0.5f), engine::Color(0.7f, 0.7f, 0.7f, 1.0f));
        return obj;
    };
}

engine::TemplateBuilder SwordModelBuilder(int _design) {
    return [_design](engine::Scene& _scene, engine::Transform* _parent) -> engine::GameObject* {
        // The catalogue is read when a sword is built, not when its builder is registered.
        const Weapon::SwordInfo info = Weapon::GetSwordInfo(_design);
        const engine::Color blade = SwordBladeColor(info.color);
        const std::string path = ResourceManager::SwordPrefabPath(_design);
        engine::GameObject* root = _scene.CreateGameObject(path.substr(path.rfind('/') + 1), _parent);
        root->tag = "WEAPON";
        engine::GameObject* model = _scene.CreateGameObject("Model", root->transform());
        // The parts got their colours in SwordMesh, so the material stays white instead of tinting
        // them a second time.
        AddMesh(model, SwordMesh(info, blade), engine::colors::white);
        // With a height of 1.5 centred at 0.7, the box runs from -0.05 to 1.45: guard, blade and
        // point, but hardly any of the hilt.
        auto* collider =
            root->AddComponent<engine::BoxCollider>(glm::vec3(0.3f, 1.5f, 0.2f), glm::vec3(0.0f, 0.7f, 0.0f));
        // As a trigger it reports overlaps without pushing other bodies away.
        collider->SetIsTrigger(true);

        engine::GameObject* trail = _scene.CreateGameObject("Trail", root->transform());
        // Just below the blade's end at 1.35, so the ribbon follows the fast-moving part of a
        // swing.
        trail->transform()->SetLocalPosition(glm::vec3(0.0f, 1.3f, 0.0f));
        auto* ribbon = trail->AddComponent<engine::TrailRenderer>();
        ribbon->time = 0.25f;
        ribbon->startWidth = 0.3f;
        // Both ends share the blade's colour and differ only in alpha, so the ribbon fades out
        // without changing hue.
        ribbon->startColor = engine::Color(glm::vec3(blade), 0.8f);
        ribbon->endColor = engine::Color(glm::vec3(blade), 0.0f);

        auto* weapon = root->AddComponent<Weapon>();
        // Weapon gets a plain pointer to the trail, which is why the trail object is created
        // first.
        weapon->m_trailObj = trail;
        return root;
    };
}

} // namespace content
