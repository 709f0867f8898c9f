/*
 * Turns each row of the enemy tuning table into a template that can build a complete beast, and
 * registers one more template for the HP gauge shown with enemies. Registration only stores
 * builders under their resource paths; a beast's objects come into being when its builder runs. A
 * builder makes the model, the body trigger and a child attack trigger, then adds stats, character
 * and AI components filled from its row. Collider sizes and the AI's stopping distance derive from
 * the same look values as the model, so a change of shape carries through to combat.
 */
#include "content/enemies/EnemyTemplates.h"

#include <algorithm>

#include "content/enemies/EnemyTuning.h"
#include "content/enemies/Quadruped.h"
#include "content/scenes/MainScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyAttackDressing.h"
#include "game/core/records/Weapon.h"
#include "game/core/ui/FollowUI.h"
#include "game/core/ui/GageCtrl.h"

namespace content {

namespace {
// Height of the body's origin above the ground for snapping: the model's feet stand at 0.
constexpr float SETTI_POS_Y = 0.0f;
// The player's sword swings about this high above the ground.
constexpr float HIT_BOX_MIN_TOP = 2.6f;

// Copies the row's behaviour into the AI. Each action sequence travels as three parallel parts,
// action, time and next action, which have to stay matched. DIR_STOP is not set here because it
// depends on the attack box.
void ApplyTuning(EnemyAI& _ai, const EnemyTuning& _t) {
    _ai.m_enemyType = _t.type;
    _ai.m_isHiperArmor = _t.m_isHiperArmor;
    _ai.DIR_FAR = _t.DIR_FAR;
    _ai.DIR_NEAR = _t.DIR_NEAR;
    // Keeps the gauge 0.4 units above the top of the model, whatever the beast's size.
    _ai.OFFSET_GAGE_Y = QuadrupedTop(_t.look) + 0.4f;
    _ai.BASE_LEVEL = _t.BASE_LEVEL;
    _ai.ai_action_seq_WALK_AROUND = _t.walkAround.action;
    _ai.ai_time_seq_WALK_AROUND = _t.walkAround.time;
    _ai.ai_next_action_seq_WALK_AROUND = _t.walkAround.next;
    _ai.ai_find_action_seq = _t.find.action;
    _ai.ai_find_time_seq = _t.find.time;
    _ai.ai_find_next_action_seq = _t.find.next;
    _ai.ai_battle_action_seq = _t.battle.action;
    _ai.ai_battle_time_seq = _t.battle.time;
    _ai.ai_battle_next_action_seq = _t.battle.next;
    _ai.m_addHPGage = true;
    _ai.m_isAttackMotByScript = _t.m_isAttackMotByScript;
    _ai.m_atkTiming = _t.m_atkTiming;
    _ai.TIME_RECAST.assign(_t.TIME_RECAST.begin(), _t.TIME_RECAST.end());
    _ai.TIME_RAND_CYCLE = _t.TIME_RAND_CYCLE;
}

// HP is filled from MaxHP, so a new beast starts at full health.
void ApplyStats(CharaStatus& _s, const EnemyTuning& _t) {
    _s.MaxHP = _t.stats.MaxHP;
    _s.HP = _t.stats.MaxHP;
    _s.Speed = _t.stats.Speed;
    _s.RunSpeed = _t.stats.RunSpeed;
    _s.RotateSpeed = _t.stats.RotateSpeed;
    _s.Power = _t.stats.Power;
    _s.MeatsNum = _t.stats.MeatsNum;
    _s.m_nockBackDir = _t.stats.m_nockBackDir;
    _s.settiPosY = SETTI_POS_Y;
}

// The returned builder captures its own copy of the row, so it stays valid after the caller's
// reference is gone and can run any number of times.
engine::TemplateBuilder BeastBuilder(const EnemyTuning& _t) {
    return [_t](engine::Scene& _scene, engine::Transform* _parent) -> engine::GameObject* {
        const QuadrupedLook& look = _t.look;
        const std::string& path = EnemyAI::GetEnemyResPath(_t.type);
        // The object is named after the last part of the path, so "A/B/Wolf" gives "Wolf". Without
        // a slash, rfind returns npos, adding 1 wraps to 0 and the whole path is used.
        engine::GameObject* root = _scene.CreateGameObject(path.substr(path.rfind('/') + 1), _parent);
        root->tag = "ENEMY";
        // Out of the ground's way (RegisterGameLayers); templates made without the scene keep Default.
        const int enemyLayer = engine::Layers::Find(kEnemyLayer);
        if (enemyLayer >= 0) root->layer = enemyLayer;
        BuildQuadrupedModel(_scene, root->transform(), look);

        // The body: a trigger box the player's weapon and the other beasts overlap. It reaches up to
        // the height of the player's swing even on a small beast, or the sword would pass over it.
        const float top = look.legLength + look.height;
        // A top of 1.0 would give 1.5 and is raised to 2.6, while a top of 2.4 gives 2.9. The
        // floor applies to tops below 2.1.
        const float hitTop = std::max(top + 0.5f, HIT_BOX_MIN_TOP);
        // A biped's snout adds nothing to the body's depth. With length 1.6, head 0.5 and snout
        // 0.4 the reach is 2.3 on four legs and 2.1 on two.
        const float reach = look.length + (look.biped ? look.headSize : look.headSize * (1.0f + look.snout));
        // Very thin beasts still get a box 0.6 wide. Centring it at half its height puts the
        // bottom at the root's origin, level with the feet.
        auto* box = root->AddComponent<engine::BoxCollider>(glm::vec3(std::max(look.width, 0.6f), hitTop, reach),
                                                           glm::vec3(0.0f, hitTop * 0.5f, look.headSize * 0.4f));
        box->SetIsTrigger(true);
        auto* body = root->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity: forces do not move the beast, so its position is left to
        // code.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetMass(_t.mass);

        // The attack reach in front of the head; open only during an attack's hit window.
        engine::GameObject* weaponObj = _scene.CreateGameObject("EnemyWeapon", root->transform());
        weaponObj->tag = "ENEMY_WEAPON";
        if (enemyLayer >= 0) weaponObj->layer = enemyLayer;
        // Distance from the root to the tip of the snout, also used for DIR_STOP below. Length
        // 1.6, head 0.5 and snout 0.4 give 0.8 + 0.7 = 1.5. The attack box is centred there with a
        // depth of 1.7, so it spans 0.65 to 2.35.
        const float front = look.length * 0.5f + look.headSize * (1.0f + look.snout);
        auto* hit = weaponObj->AddComponent<engine::BoxCollider>(
            glm::vec3(look.width + 0.6f, top + 0.4f, 1.2f + look.headSize), glm::vec3(0.0f, top * 0.5f, front));
        hit->SetIsTrigger(true);
        auto* weapon = weaponObj->AddComponent<Weapon>();
        // Links the weapon back to the beast that owns it, since the collider sits on a child
        // object.
        weapon->parent = root;

        auto* status = root->AddComponent<CharaStatus>();
        ApplyStats(*status, _t);
        auto* chara = root->AddComponent<CharaBase>();
        chara->m_charaType = CharaBase::TYPE_CHARA::ENEMY;
        chara->TIME_MUTEKI = _t.TIME_MUTEKI;
        // Optional part of a row: beasts without it get no EnemySpecial component at all.
        if (_t.special) {
            auto* special = root->AddComponent<EnemySpecial>();
            special->m_attackParticleID = _t.special->m_attackParticleID;
            special->m_rotateOffset = _t.special->m_rotateOffset;
            special->m_posOffset = _t.special->m_posOffset;
            special->m_shakeLevel = _t.special->m_shakeLevel;
            special->m_atkSE = _t.special->m_atkSE;
        }
        auto* ai = root->AddComponent<EnemyAI>();
        ApplyTuning(*ai, _t);
        ai->m_weapon = weapon;
        // It walks up until the player stands in the middle of its bite.
        ai->DIR_STOP = front * front;
        return root;
    };
}

// The scene argument goes unused because the nodes are created through the parent. The gauge comes
// without a target to follow, and its score text starts empty.
engine::GameObject* BuildEnemyHpGage(engine::Scene&, engine::Transform* _parent) {
    using engine::ui::Node;
    Node root(_parent, "EnemyGage_HP");
    root.Size(120.0f, 16.0f);
    Node back = Node(root, "Back").Stretch().Image(glm::vec4(0.0f, 0.0f, 0.0f, 0.6f)).Raycast(false);
    Node fill = Node(back, "Fill").Stretch(2.0f).Image(glm::vec4(0.35f, 0.9f, 0.35f, 1.0f)).Raycast(false);
    // The slider lives on the Back node while GageCtrl sits on the root, hence the explicit link
    // further down.
    back.With<engine::ui::Slider>([&fill](engine::ui::Slider& _s) {
        _s.fillRect = fill.rt();
        _s.interactable = false;
        _s.SetValueWithoutNotify(1.0f);
    });
    Node score = Node(root, "WeaponTotalScore").Anchor({0.0f, 0.5f}).Size(56.0f, 28.0f).Pos(-36.0f, 0.0f);
    Node(score, "TotalScoreText").Stretch().Text("", 22, glm::vec4(1.0f, 0.95f, 0.6f, 1.0f)).Raycast(false);
    auto* gage = root.Add<GageCtrl>().Get<GageCtrl>();
    gage->slider = back.Get<engine::ui::Slider>();
    root.Add<FollowUI>();
    return root.go();
}
} // namespace

// Needs to run before a beast or gauge is requested by path. Each key comes from GetEnemyResPath,
// the same call the builder uses to name its object.
void RegisterEnemyTemplates() {
    for (const EnemyTuning& row : EnemyTuningTable())
        engine::Templates::Register(EnemyAI::GetEnemyResPath(row.type), BeastBuilder(row));
    engine::Templates::Register("Prefab/UI/EnemyGage_HP", BuildEnemyHpGage);
}

} // namespace content
