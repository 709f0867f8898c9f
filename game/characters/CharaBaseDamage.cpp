// The body's hits by weapons: which collider hurts whom, the damage rule, knock-back, the damage
// number, the push-out that keeps bodies apart and off fixed scenery, and an animal's death with its
// kill record, score, meat drop and removal.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/Missile.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/HubLinks.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/records/Item.h"
#include "game/core/records/Weapon.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/EndingManager.h"
#include "game/world/IslandManager.h"

namespace {
using STATE = CharaBase::STATE_PLAYER;

constexpr const char* TEXT_GAP = "戦力差が大きい。武器を鍛えよう！";
constexpr const char* TEXT_AUTO_ATTACK = "攻撃はオートで行われます";
constexpr const char* FLG_AUTO_ATTACK = "turtorial_attack";
constexpr const char* TEXT_TIRED = "疲れがたまるとお腹が減りやすくなります";
constexpr const char* TEXT_HURT = "ダメージがひどい。島に聖剣をささげて回復しよう";
// Compared with the player's HP after a hit that was survived; below it the advice to heal is
// shown.
constexpr float LOW_HP = 20.0f;
constexpr float KNOCK_JUMP_POWER = 2.0f;
constexpr float KNOCK_TIME = 0.4f;
constexpr float SE_VOLUME = 0.5f;

// The Weapon of a hitting object: on the object itself, or on its grandparent (a collider on a
// grandchild of the weapon model).
Weapon* WeaponOf(const engine::GameObject* _obj) {
    // The object's own Weapon wins. The direct parent is not looked at, so a collider exactly one
    // level below the weapon yields null, as does an object without a grandparent; callers must
    // test the result.
    if (Weapon* w = _obj->GetComponent<Weapon>()) return w;
    const engine::GameObject* parent = _obj->ParentObject();
    const engine::GameObject* grand = parent ? parent->ParentObject() : nullptr;
    return grand ? grand->GetComponent<Weapon>() : nullptr;
}

// Two boxes overlap when their ranges meet on all three axes. Touching faces count: on one axis
// 0..1 and 1..2 meet, while 0..1 and 1.5..2 do not.
bool BoundsOverlap(const engine::Bounds& _a, const engine::Bounds& _b) {
    return glm::all(glm::lessThanEqual(_a.min(), _b.max())) && glm::all(glm::lessThanEqual(_b.min(), _a.max()));
}

void PlaySE(const glm::vec3& _pos, AudioManager::ID_SE _id) {
    AudioManager::Instance()->PlaySE(_pos, _id, 1.0f, SE_VOLUME);
}
} // namespace

// Power plus half the total score, with a floor of 5: power 10 and score 20 give 20, while power 3
// and score 2 give 4, raised to 5.
float CharaBase::WeaponDamage(const Item& _item) {
    return std::max(5.0f, _item.pote_power() + 0.5f * static_cast<float>(_item.GetTotalScore()));
}

// Size grows with the root of the damage, so big hits stand out without filling the screen. For
// the player 10 damage gives sqrt(10000) = 100. For a beast 20 damage gives the same 100, and the
// 7.2 limit is where sqrt(7.2 * 500) reaches 60, so the size does not jump there.
int CharaBase::DamageFontSize(bool _isPlayer, float _damage) {
    if (_isPlayer) return std::max(60, static_cast<int>(std::sqrt(_damage * 1000.0f)));
    return _damage > 7.2f ? static_cast<int>(std::sqrt(_damage * 500.0f)) : 60;
}

// Island level 3 and base level 2 give 60. A level of 0, which DieEnemy passes when the island is
// unknown, gives no score.
int CharaBase::KillScore(int _islandLevel, int _baseLevel) {
    return _islandLevel * _baseLevel * 10;
}

// Records a kill just when the equipped item is the holy sword: the sword's data is saved first,
// and the id from that save is stored under the enemy type. Without that sword nothing is saved
// and the result is -1.
int CharaBase::RecordKill(const Item* _equip, int _enemyType) {
    if (!_equip || _equip->m_weaponType != Item::TYPE_WEAPON::SWORD_HOLY_001) return -1;
    const int id = SaveLoad::SaveWeaponInfo(*_equip, 2, "");
    SaveLoad::m_saveInfo_killEnemyList.Set(_enemyType, id);
    return id;
}

void CharaBase::OnTriggerEnter(engine::Collider* _other) {
    const bool weapon = _other->gameObject()->CompareTag("WEAPON");
    const bool enemyWeapon = _other->gameObject()->CompareTag("ENEMY_WEAPON");
    // A WEAPON collider can hurt bodies of type ENEMY, and an ENEMY_WEAPON collider can hurt the
    // player. Every other pairing ends here, so beasts do not wound each other with their weapons.
    if (weapon ? m_charaType != TYPE_CHARA::ENEMY : !(enemyWeapon && IsPlayer())) return;
    // No beast hurts a paused player: the pause freezes the tweens but not the colliders.
    if (enemyWeapon && HubLinks::IsGamePause()) return;
    // This body's object also hears the contacts of its own child colliders (its weapon); only a
    // touch on the body's own collider is a hit.
    if (!BoundsOverlap(gameObject()->GetComponent<engine::Collider>()->bounds(), _other->bounds())) return;
    // The point of the other collider's bounds nearest to this body stands in for the contact
    // point and places the hit effect.
    const glm::vec3 hitPos = _other->ClosestPointOnBounds(transform()->position());
    GageCtrl* gage = m_hpGageCtrlCpy ? m_hpGageCtrlCpy.Get() : m_tiredGageCtrlCpy.Get();
    // Damage 0 asks Damaged to work out the value from the hitting object. The red flash is
    // requested for beast attacks alone.
    Damaged(_other->gameObject(), 0, gage, enemyWeapon, hitPos, true);
}

// Runs for as long as two colliders overlap. Beasts are pushed off other beasts, and every body is
// pushed off fixed scenery; the player is not pushed by beasts here.
void CharaBase::OnTriggerStay(engine::Collider* _other) {
    if (_other->gameObject() == gameObject()) return;
    const bool enemyPair = !IsPlayer() && _other->gameObject()->CompareTag("ENEMY");
    if (!enemyPair && !_other->gameObject()->CompareTag("FIXED_OBJ")) return;
    const engine::Rigidbody* mine = gameObject()->GetComponent<engine::Rigidbody>();
    const engine::Rigidbody* theirs = _other->attachedRigidbody();
    // The lighter body yields; equal masses both yield. The player and fixed scenery have no body.
    if (mine && theirs && theirs->mass() < mine->mass()) return;
    OverlapControll(_other);
}

// Physics reports the direction and distance that would part the two colliders, and this body
// moves by exactly that much. The other one is left where it is, so which side yields must be
// settled by the caller.
void CharaBase::OverlapControll(engine::Collider* _other) {
    const engine::Collider* mine = gameObject()->GetComponent<engine::Collider>();
    glm::vec3 dir(0.0f);
    float dist = 0.0f;
    engine::Transform* t = transform();
    engine::Transform* o = _other->transform();
    if (engine::Physics::ComputePenetration(mine, t->position(), t->rotation(), _other, o->position(), o->rotation(),
                                            dir, dist))
        t->SetPosition(t->position() + dir * dist);
}

// Applies one hit: interrupt the victim, start its invincibility, find the damage, show the
// feedback, knock it back, subtract, then check for death. A _damage below 1 means that the value
// is looked up from _fromObject; 1 or more is used as given.
void CharaBase::Damaged(engine::GameObject* _fromObject, int _damage, GageCtrl* /*_gageCtrl*/, bool _isFlash,
                        std::optional<glm::vec3> _hitPos, bool _showDamaeNumPop) {
    // A dead body takes nothing more: no second death, meat drop or kill record.
    if (m_isMuteki || m_isDeath || !_fromObject) return;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    EnemyAI* ai = IsPlayer() ? nullptr : gameObject()->GetComponent<EnemyAI>();
    if (ai) {
        // Armour of this kind spares the beast's attack from interruption; the damage and the
        // knock-back still follow.
        if (!ai->m_isHiperArmor) ai->StopAtcAction();
    } else if (IsPlayer()) {
        hub->m_deathReason = GameCommonManager::DEATH_REASON::DAMAGED;
        // Must come before the knock-back further down: cancelling kills the tweens that target
        // this transform, and the knock-back is a tween on that transform.
        CancelActions();
        engine::Log::Info("ダメージ食らったので色々キャンセル");
    }
    // Started before anything else can touch the body again, so a second contact during this time
    // is turned away by the guard at the top, even when one swing brings several contacts.
    SetMutekiState(TIME_MUTEKI);

    // Null when the player has nothing equipped; the uses below allow for that.
    const Item* equip = HubLinks::PlayerEquipItem();
    float d = static_cast<float>(_damage);
    if (_damage < 1) {
        d = 0.0f;
        // An object without a parent is tried as a missile, and one with a parent as a held
        // weapon. Whatever finds no value stays at 0 and goes on to the Power lookup.
        if (!_fromObject->ParentObject()) {
            const Missile* missile = _fromObject->GetComponent<Missile>();
            d = missile ? static_cast<float>(missile->m_damage) : 0.0f;
        } else if (const Weapon* w = WeaponOf(_fromObject); w && w->parent && equip) {
            const CharaBase* holder = w->parent->GetComponent<CharaBase>();
            // The equipped item sets the damage just for a weapon the player holds. A beast's
            // weapon falls through to its holder's Power.
            if (holder && holder->IsPlayer()) {
                d = WeaponDamage(*equip);
                // The gap message appears once the beast's score is at least double the weapon's:
                // with a weapon score of 50, from 100 upward.
                if (ai && ai->m_totalScore() >= 2 * equip->GetTotalScore())
                    GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_GAP, 3.0f, 0.0f, 1);
                else
                    GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_AUTO_ATTACK, 5.0f, 0.0f, 0, FLG_AUTO_ATTACK);
            }
        }
        // Last resort: the Power of the hitting object itself, or else of whoever holds the
        // weapon. If neither exists the hit continues with 0 damage, so its effects and
        // invincibility still apply.
        if (d <= 0.0f) {
            if (const CharaStatus* own = _fromObject->GetComponent<CharaStatus>()) {
                d = own->Power;
            } else if (const Weapon* w = WeaponOf(_fromObject); w && w->parent) {
                if (const CharaStatus* holder = w->parent->GetComponent<CharaStatus>()) d = holder->Power;
            }
        }
        if (d <= 0.0f) engine::Log::Info("ダメージ値の取りようが無い");
    }
    // A negative value from the scene never heals.
    d = std::max(d, 0.0f);

    if (_isFlash) GameUtility::ShowRedFlash(hub->m_AlertRedImage.Get(), 0.03f, 2);

    float k = 0.0f;
    if (IsPlayer()) {
        PlaySE(transform()->position(), AudioManager::ID_SE::PLAYER_DAMAGE1);
        // The player's push grows with the damage: 10 damage throws 1.5 units, and 0 damage does
        // not move the body.
        k = d * 0.15f;
        GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_TIRED, 3.0f, 0.0f, 0);
    } else {
        const float nb = equip ? equip->pote_nockBack() : 0.0f;
        if (_hitPos) {
            glm::vec3 offset = *_hitPos - _fromObject->transform()->position();
            // The offset is relative to the hitting object, so subtracting that object's height
            // brings a contact at or below y 0 up to exactly 0. With the object at 1.5 and the hit
            // at -0.2, the offset is -1.5 instead of -1.7.
            if (_hitPos->y <= 0.0f) offset.y = -_fromObject->transform()->position().y;
            EffectManager::PlayEffectNew(_fromObject, EffectManager::PARTICLE::ORANGE_HIT, offset, std::nullopt, true,
                                         glm::vec3(3.0f), 0.2f);
        }
        // A beast's push depends on its own status and the sword's knock-back value, not on the
        // damage: a value of 20 multiplies the distance by 1.3.
        k = status->m_nockBackDir * (1.0f + 0.015f * nb);
        const bool holy = equip && equip->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001;
        PlaySE(transform()->position(), holy ? AudioManager::ID_SE::SLASH : AudioManager::ID_SE::ATK_SHORT);
    }
    NockBack(_fromObject, k);
    GameUtility::ShakeCamera(0.15f, 0.1f);

    // The player's hits become tiredness, and the death test below reads STA; a beast loses HP,
    // which stops at 0.
    if (IsPlayer())
        status->AddTired(d);
    else
        status->HP = std::max(status->HP - d, 0.0f);

    if (_showDamaeNumPop) ShowHitNumber(d, 0.4f, DamageFontSize(IsPlayer(), d));

    if ((IsPlayer() ? status->STA : status->HP) <= 0.0f) {
        Die();
    } else if (IsPlayer()) {
        // Played for survivors only, since forcing this state after Die would replace the death
        // animation.
        PlayAnimForce(STATE::DAMAGED, true, true);
        if (status->HP < LOW_HP) GameUtility::ShowFlavorText(TEXT_HURT, 2.0f);
    }
    // Every hit on a beast wears the sword, also the one that killed it.
    if (!IsPlayer())
        if (Item* worn = hub->m_itemManager->GetPlayerEquipItem()) worn->SubWeaponDurability(1);
}

// Throws the body _dir units along the ground in a short hop and makes it blink. The player flies
// the way the attacker faces; a beast flies straight away from the player, whatever the angle of
// the swing.
void CharaBase::NockBack(engine::GameObject* _fromObject, float _dir) {
    // A hit during a knock-back neither restarts the hop nor adds another blink.
    if (m_isKnockBacking) return;
    if (_dir > 0.0f) {
        glm::vec3 dir(0.0f);
        if (IsPlayer()) {
            dir = _fromObject->transform()->forward();
        } else {
            dir = transform()->position() - GameCommonManager::GetInstance()->Player->transform()->position();
        }
        dir.y = 0.0f;
        // Two bodies at the same spot give a zero vector, and normalizing that would put NaN into
        // the position. The flag is set inside this test so that it goes up just when a hop exists
        // whose kill hook can lower it.
        if (glm::dot(dir, dir) > 0.0f) {
            dir = glm::normalize(dir);
            m_isKnockBacking = true;
            engine::Ref<CharaBase> self(this);
            // Cleared on kill as well: a knock-back cut short must not leave the body stuck.
            m_nockBackSequence = engine::DOJump(transform(), transform()->position() + dir * _dir, KNOCK_JUMP_POWER, 1,
                                                KNOCK_TIME);
            m_nockBackSequence.SetEase(engine::Ease::Linear).OnKill([self] {
                if (self) self->m_isKnockBacking = false;
            });
        }
    }
    // Outside the push test, so a hit with no push still blinks.
    EffectManager::flashObjct(this, gameObject(), 3, 0.1f);
}

// Settles a beast's death once; Die calls it after setting m_isDeath. The rewards are booked at
// once, and the visible part and the removal are left to DieCol.
void CharaBase::DieEnemy() {
    EnemyAI* ai = gameObject()->GetComponent<EnemyAI>();
    if (!ai) return;
    ai->StopAtcAction();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (ai->m_enemyType == EnemyAI::TYPE_ENEMY::TREX)
        hub->m_endingManager->StartEnding(EndingFlgManager::ENDING_PATTERN::TRUE_AFTER);
    // Asking first lets animators without this parameter pass through unchanged.
    if (m_animator && m_animator->HasParameter("isDeath")) m_animator->SetBool("isDeath", true);
    RecordKill(HubLinks::PlayerEquipItem(), static_cast<int>(ai->m_enemyType));
    const Island* island = hub->m_islandManager->GetIsland(status->IslandID);
    const int level = island && island->m_islandInfo ? island->m_islandInfo->m_level : 0;
    hub->AddScore(static_cast<float>(KillScore(level, ai->BASE_LEVEL)));
    StartCoroutine(DieCol());
}

// Plays out the death: 0.4 s for the fall, then the effect, a 0.2 s shrink, the meat, and finally
// the removal.
engine::Routine CharaBase::DieCol() {
    co_await engine::Wait(0.4f);
    EffectManager::PlayEffectNew(gameObject(), EffectManager::PARTICLE::ENEMY_DEATH, glm::vec3(0.0f, 3.0f, 0.0f),
                                 std::nullopt, false, std::nullopt, 0.8f);
    engine::DOScale(transform(), 0.0f, 0.2f);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The meat routine reads the body's place and island now; it runs on the hub, which outlives us.
    const engine::RoutineHandle meat = hub->StartCoroutine(ShowMeats(0, 0));
    // Holds back the removal until the last piece has dropped.
    co_await meat;
    // Has to stay last, because the steps above still use this body and its components.
    hub->m_enemyManager->DelEnemy(gameObject()->GetComponent<EnemyAI>());
}
