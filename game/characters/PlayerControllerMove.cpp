// The player's movement, turning, button and automatic attacks, and the roll out of an attack.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/Joystick.h"
#include "game/characters/PlayerController.h"
#include "game/core/records/Item.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/HomeManager.h"

namespace {
// Turns about the vertical axis only, so the player stays upright.
glm::quat YawRotation(const glm::vec3& _d) {
    return glm::angleAxis(glm::radians(CharaBase::YawToward(_d)), glm::vec3(0.0f, 1.0f, 0.0f));
}
} // namespace

glm::vec2 PlayerController::ReadInput() const {
    using engine::Input;
    using engine::KeyCode;
    // One more than the dead zone, so a held arrow always passes the movement test in CheckMove.
    // Left wins over right, and up over down, when both are held.
    const float m = minMove + 1.0f;
    glm::vec2 in(0.0f);
    if (Input::GetKey(KeyCode::LeftArrow))
        in.x = -m;
    else if (Input::GetKey(KeyCode::RightArrow))
        in.x = m;
    if (Input::GetKey(KeyCode::UpArrow))
        in.y = m;
    else if (Input::GetKey(KeyCode::DownArrow))
        in.y = -m;
    // Any arrow replaces the stick for both axes.
    if (in.x != 0.0f || in.y != 0.0f) return in;
    return _joystick->Position();
}

bool PlayerController::CheckMove(bool _notStateCheck) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The house is made with the start island; before that the player cannot be inside it.
    const HomeManager* home = hub->m_homeManager.Get();
    if (hub->IsGameOver() || m_charaBase->IsTweenMove() || (home && home->m_isInHouse) ||
        (!_notStateCheck && !m_charaBase->IsRunOrIdle()))
        return false;

    const glm::vec2 in = ReadInput();
    engine::Transform* t = transform();
    glm::vec3 d(0.0f);
    // Turning ignores the dead zone, so a slight tilt turns the player on the spot. The test for
    // non-zero input also protects normalize from a zero vector. Each call halves the remaining
    // angle: 90 degrees become 45, then 22.5.
    if (m_charaBase->IsRunOrIdle() && (in.x != 0.0f || in.y != 0.0f)) {
        d = glm::normalize(glm::vec3(in.x, 0.0f, in.y));
        t->SetRotation(glm::slerp(t->rotation(), YawRotation(d), 0.5f));
    }
    // Each axis is tested by itself against minMove, so a diagonal counts as movement once either
    // part exceeds it.
    if (std::fabs(in.x) <= minMove && std::fabs(in.y) <= minMove) {
        m_charaBase->Idle();
        return false;
    }
    // Run refused, but the player is still steering; returning true keeps AutoAttack from striking
    // this frame.
    if (!m_charaBase->Run()) return true;
    const glm::vec3 p = t->position();
    // Equals p + d * Speed * deltaTime: speed 5 over 0.02 s moves 0.1 units. Since d has length 1,
    // how far the stick is tilted does not change the speed.
    t->SetPosition(glm::mix(p, p + d * m_charaStatusRef->Speed, engine::Time::deltaTime));
    return true;
}

// Does nothing without an equipped weapon or for a weapon type not listed in the switch.
void PlayerController::Attack() {
    if (!m_charaBase->IsEquipWeapon()) return;
    const Item* item = GameCommonManager::GetInstance()->m_itemManager->GetPlayerEquipItem();
    if (!item) return;
    switch (item->m_weaponType) {
    case Item::TYPE_WEAPON::SWORD_001:
    case Item::TYPE_WEAPON::SWORD_HOLY_001:
        m_charaBase->AttackAnim(CharaBase::STATE_PLAYER::ATTACK_SWORD);
        break;
    case Item::TYPE_WEAPON::SPEAR_001:
        m_charaBase->AttackAnim(CharaBase::STATE_PLAYER::ATTACK_SPEAR_VERY_SHORT);
        break;
    default:
        break;
    }
}

float PlayerController::AutoAttackLimit(const Item* _equip) {
    // The raw potential: a worn sword keeps its reach.
    return AUTO_ATTACK_SQR + (_equip ? 0.2f * static_cast<float>(_equip->GetPotential("attackRange")) : 0.0f);
}

const EnemyAI* PlayerController::FindAutoAttackTarget() const {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    float sqr = 0.0f;
    const EnemyAI* enemy = hub->m_enemyManager->GetMostNearEnemy(transform()->position(), sqr);
    // Only the nearest enemy is considered: if it is in a pitfall, no farther one is tried.
    if (!enemy || enemy->m_isPitfalls) return nullptr;
    return sqr < AutoAttackLimit(hub->m_itemManager->GetPlayerEquipItem()) ? enemy : nullptr;
}

void PlayerController::AutoAttack() {
    // Moving is this frame's movement step; only a player standing still attacks by itself.
    if (CheckMove(false)) return;
    if (FindAutoAttackTarget()) Attack();
}

void PlayerController::CheckRolling() {
    if (m_charaBase->IsRollingWithMargin()) return;
    const glm::vec2 in = ReadInput();
    if (in.x == 0.0f && in.y == 0.0f) return;
    // Steering alone does not roll; an attack must be under way and inside its margin.
    if (!m_charaBase->IsAttacking() || !m_charaBase->IsAttackingMargin()) return;
    // Set at once, without the gradual turn of CheckMove, so the player already faces the steered
    // way when the roll starts.
    transform()->SetRotation(YawRotation(glm::vec3(in.x, 0.0f, in.y)));
    m_charaBase->Rolling();
}
