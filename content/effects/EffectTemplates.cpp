/*
 * Turns a constant table of particle settings into named scene templates and hands them to an
 * EffectManager. AddEffectManager runs the whole path: it registers the templates, attaches the
 * component, then looks each template up again by its path to fill the component's list.
 * Registration stores one builder per table row, and the particle system itself is put together
 * when that builder runs. The PARTICLE value ties the steps together, because it picks the table
 * row, gives the path and is the index in the filled list, so enum and table must keep the same
 * order.
 */
#include "content/effects/EffectTemplates.h"

#include <array>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace content {

namespace {

using P = EffectManager::PARTICLE;
using Shape = engine::ParticleSystemShapeType;

// One table row, read by BuildEffect. A row emits either by burst or by rate: in the table exactly
// one of the two is above zero in each row. The lifetime, speed and size are upper limits, since
// BuildEffect makes a range that ends at them.
struct Look {
    // Serves both as the last part of the template path and as the name of the created object, so
    // renaming a row also moves the path that lookups use.
    const char* name;
    engine::Color from;
    engine::Color to;
    Shape shape;
    float radius;
    float lifetime;
    float speed;
    float size;
    int burst;      // particles at once, 0 none
    float rate;     // per second while emitting
    float duration; // seconds of emission
    bool looping;
    // Handed to gravityModifier unchanged. Three rows use it: ENEMY_DEATH with -0.2, KAN_HIT with
    // 0.5 and STAMP_EFFECT with 0.3.
    float gravity;
    glm::vec3 euler; // the template's own angles
    glm::vec3 drift; // velocity added over life
};

// Slashes lie flat and sweep, hits burst, holy lights rise in columns, sparkles loop softly.
const std::array<Look, EffectManager::PARTICLE_NUM> kLooks = {{
    {"LEFT_SLASH",
     {1, 1, 1, 1},
     {0.6f, 0.8f, 1, 0},
     Shape::Circle,
     1.2f,
     0.25f,
     6,
     0.35f,
     24,
     0,
     0.2f,
     false,
     0,
     {90, 0, 0},
     {0, 0, 0}},
    {"CLAW_ATTACK",
     {1, 0.3f, 0.2f, 1},
     {0.6f, 0, 0, 0},
     Shape::Box,
     0.8f,
     0.3f,
     4,
     0.3f,
     18,
     0,
     0.2f,
     false,
     0,
     {0, 0, 0},
     {0, 0, 0}},
    {"BLUE_GURUGURU",
     {0.3f, 0.6f, 1, 1},
     {0.1f, 0.2f, 1, 0},
     Shape::Circle,
     1.0f,
     0.8f,
     1.5f,
     0.25f,
     0,
     40,
     1.0f,
     false,
     0,
     {90, 0, 0},
     {0, 1, 0}},
    {"GREEN_GROW",
     {0.4f, 1, 0.4f, 1},
     {0.1f, 0.6f, 0.1f, 0},
     Shape::Circle,
     0.8f,
     1.0f,
     1.0f,
     0.3f,
     0,
     30,
     1.0f,
     false,
     0,
     {270, 0, 0},
     {0, 1.5f, 0}},
    {"ORANGE_HIT",
     {1, 0.6f, 0.1f, 1},
     {1, 0.2f, 0, 0},
     Shape::Sphere,
     0.3f,
     0.35f,
     5,
     0.3f,
     20,
     0,
     0.1f,
     false,
     0,
     {0, 0, 0},
     {0, 0, 0}},
    {"ENEMY_DEATH",
     {0.8f, 0.8f, 0.8f, 1},
     {0.3f, 0.3f, 0.3f, 0},
     Shape::Sphere,
     0.8f,
     1.0f,
     2,
     0.6f,
     40,
     0,
     0.2f,
     false,
     -0.2f,
     {0, 0, 0},
     {0, 0.5f, 0}},
    {"MUSHROOM_MISC",
     {0.9f, 0.5f, 1, 1},
     {0.5f, 0.2f, 0.8f, 0},
     Shape::Hemisphere,
     0.5f,
     1.2f,
     0.8f,
     0.2f,
     0,
     15,
     1.0f,
     false,
     0,
     {0, 0, 0},
     {0, 0.6f, 0}},
    {"HOLY_LIGHT",
     {1, 1, 0.7f, 1},
     {1, 0.9f, 0.3f, 0},
     Shape::Circle,
     0.6f,
     1.5f,
     2.5f,
     0.4f,
     0,
     30,
     2.0f,
     true,
     0,
     {270, 0, 0},
     {0, 0, 0}},
    {"FIRE_WAVE",
     {1, 0.5f, 0.1f, 1},
     {0.8f, 0.1f, 0, 0},
     Shape::Circle,
     0.4f,
     0.6f,
     7,
     0.6f,
     50,
     0,
     0.3f,
     false,
     0,
     {90, 0, 0},
     {0, 0.5f, 0}},
    {"FIRE_ROTATE",
     {1, 0.6f, 0.2f, 1},
     {1, 0.1f, 0, 0},
     Shape::Circle,
     1.5f,
     0.7f,
     0.5f,
     0.4f,
     0,
     60,
     1.0f,
     false,
     0,
     {90, 0, 0},
     {0, 1, 0}},
    {"KAN_HIT",
     {1, 1, 0.6f, 1},
     {1, 1, 1, 0},
     Shape::Sphere,
     0.2f,
     0.2f,
     6,
     0.15f,
     14,
     0,
     0.1f,
     false,
     0.5f,
     {0, 0, 0},
     {0, 0, 0}},
    {"HOLY_LIGHT_SIMPLE",
     {1, 1, 0.8f, 1},
     {1, 1, 0.5f, 0},
     Shape::Circle,
     0.4f,
     1.0f,
     2,
     0.3f,
     0,
     20,
     1.0f,
     false,
     0,
     {270, 0, 0},
     {0, 0, 0}},
    {"LEFT_BLUE_SLASH",
     {0.5f, 0.8f, 1, 1},
     {0.1f, 0.3f, 1, 0},
     Shape::Circle,
     1.4f,
     0.3f,
     7,
     0.4f,
     30,
     0,
     0.2f,
     false,
     0,
     {90, 0, 0},
     {0, 0, 0}},
    {"WHITE_HIT",
     {1, 1, 1, 1},
     {1, 1, 1, 0},
     Shape::Sphere,
     0.3f,
     0.25f,
     5,
     0.3f,
     16,
     0,
     0.1f,
     false,
     0,
     {0, 0, 0},
     {0, 0, 0}},
    {"HOLY_LIGHT_UPDOWN",
     {1, 1, 0.6f, 1},
     {1, 0.8f, 0.2f, 0},
     Shape::Circle,
     1.0f,
     1.2f,
     3,
     0.35f,
     0,
     40,
     2.5f,
     false,
     0,
     {270, 0, 0},
     {0, 0, 0}},
    {"HOLY_LIGHT_UPDOWN_GREEN_FAST",
     {0.6f, 1, 0.6f, 1},
     {0.2f, 1, 0.3f, 0},
     Shape::Circle,
     1.0f,
     0.8f,
     5,
     0.3f,
     0,
     60,
     2.5f,
     false,
     0,
     {270, 0, 0},
     {0, 0, 0}},
    {"TORNADO",
     {0.8f, 0.9f, 1, 0.9f},
     {0.6f, 0.7f, 0.8f, 0},
     Shape::Cone,
     0.5f,
     1.5f,
     4,
     0.5f,
     0,
     50,
     2.0f,
     false,
     0,
     {270, 0, 0},
     {0, 2, 0}},
    {"FIRE_BIRD",
     {1, 0.5f, 0.1f, 1},
     {1, 0.9f, 0.2f, 0},
     Shape::Cone,
     0.3f,
     0.8f,
     6,
     0.5f,
     0,
     80,
     1.5f,
     false,
     0,
     {0, 0, 0},
     {0, 1, 0}},
    {"STAMP_EFFECT",
     {0.9f, 0.8f, 0.6f, 1},
     {0.6f, 0.5f, 0.3f, 0},
     Shape::Circle,
     0.5f,
     0.5f,
     4,
     0.5f,
     24,
     0,
     0.2f,
     false,
     0.3f,
     {90, 0, 0},
     {0, 0, 0}},
    {"ITEM_EFFECT_NORMAL",
     {1, 1, 1, 0.8f},
     {1, 1, 1, 0},
     Shape::Sphere,
     0.4f,
     1.0f,
     0.3f,
     0.15f,
     0,
     4,
     1.0f,
     true,
     0,
     {0, 0, 0},
     {0, 0.4f, 0}},
    {"ITEM_EFFECT_RARE",
     {1, 0.9f, 0.3f, 1},
     {1, 0.6f, 0.1f, 0},
     Shape::Sphere,
     0.5f,
     1.2f,
     0.4f,
     0.22f,
     0,
     8,
     1.0f,
     true,
     0,
     {0, 0, 0},
     {0, 0.6f, 0}},
}};

engine::GameObject* BuildEffect(engine::Scene& _scene, engine::Transform* _parent, const Look& _l) {
    engine::GameObject* obj = _scene.CreateGameObject(_l.name, _parent);
    obj->transform()->SetLocalEulerAngles(_l.euler);
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    ps->main.duration = _l.duration;
    ps->main.looping = _l.looping;
    // Lifetime, speed and size get a range so that particles of one effect differ. LEFT_SLASH has
    // lifetime 0.25 and speed 6, which gives 0.175 to 0.25 and 3.6 to 6.
    ps->main.startLifetime = engine::MinMaxFloat(_l.lifetime * 0.7f, _l.lifetime);
    ps->main.startSpeed = engine::MinMaxFloat(_l.speed * 0.6f, _l.speed);
    ps->main.startSize = engine::MinMaxFloat(_l.size * 0.6f, _l.size);
    ps->main.startColor = engine::MinMaxColor(_l.from);
    ps->main.gravityModifier = _l.gravity;
    // In world space, particles that have already been emitted stay on their own course when the
    // effect object moves or turns.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Leaves room above what one run of a row keeps alive: TORNADO needs the most, 50 per second
    // for at most 1.5 seconds, so about 75.
    ps->main.maxParticles = 200;
    ps->emission.rateOverTime = _l.rate;
    if (_l.burst > 0) ps->emission.bursts.push_back(engine::ParticleBurst{0.0f, _l.burst, 1, 0.01f});
    ps->shape.shapeType = _l.shape;
    ps->shape.radius = _l.radius;
    ps->colorOverLifetime.enabled = true;
    // The row's first colour is already set through startColor, so the fade begins at white and
    // takes just its end colour from the row.
    ps->colorOverLifetime.start = engine::colors::white;
    ps->colorOverLifetime.end = _l.to;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.end = 0.3f;
    // An exact comparison is enough here because drift comes from literals in the table, not from
    // a calculation.
    if (_l.drift != glm::vec3(0.0f)) {
        ps->velocityOverLifetime.enabled = true;
        ps->velocityOverLifetime.linear = _l.drift;
    }
    return obj;
}

} // namespace

// The table is indexed without a range check, so _kind must be a real effect below PARTICLE_NUM.
std::string EffectTemplatePath(EffectManager::PARTICLE _kind) {
    return std::string("Prefab/Effect/") + kLooks[static_cast<size_t>(_kind)].name;
}

void RegisterEffectTemplates() {
    for (int i = 0; i < EffectManager::PARTICLE_NUM; ++i) {
        const auto kind = static_cast<P>(i);
        const std::string path = EffectTemplatePath(kind);
        // A template already present under the path is kept, which lets AddEffectManager call this
        // again for each object it sets up.
        if (engine::Templates::Has(path)) continue;
        const Look& look = kLooks[static_cast<size_t>(i)];
        // The builder refers to the row instead of copying it. That holds because kLooks lives as
        // long as the program; a row copied into a loop variable would be gone before the builder
        // runs.
        engine::Templates::Register(path, [&look](engine::Scene& _scene, engine::Transform* _parent) {
            return BuildEffect(_scene, _parent, look);
        });
    }
}

EffectManager* AddEffectManager(engine::GameObject* _obj) {
    if (!_obj) return nullptr;
    // Has to come before the lookups below, so that each path has a template to find.
    RegisterEffectTemplates();
    auto* effects = _obj->AddComponent<EffectManager>();
    // Starts from an empty list so that the first push lands at index 0 and a PARTICLE value can
    // be used directly as the index.
    effects->particles.clear();
    for (int i = 0; i < EffectManager::PARTICLE_NUM; ++i)
        effects->particles.push_back(engine::Templates::Find(EffectTemplatePath(static_cast<P>(i))));
    return effects;
}

} // namespace content
