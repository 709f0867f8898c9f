#pragma once
// What the editor held for each beast template: stats, brain distances and transition tables,
// recast times, attack timings, the attack dressing, the body's scene values and the look.
#include <array>
#include <optional>
#include <vector>

#include "content/enemies/Quadruped.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyAttackDressing.h"

namespace content {

struct EnemyStats {
    float MaxHP = 10.0f;
    float Power = 4.0f;
    float Speed = 1.0f;
    // 0 runs at six times Speed.
    float RunSpeed = 0.0f;
    float RotateSpeed = 3.0f;
    int MeatsNum = 1;
    float m_nockBackDir = 2.0f;
};

struct EnemyTransitions {
    std::vector<EnemyAI::ID_ACTION> action;
    std::vector<float> time;
    std::vector<EnemyAI::ID_ACTION> next;
};

struct EnemySpecialValues {
    EffectManager::PARTICLE m_attackParticleID = EffectManager::PARTICLE::NUM;
    glm::vec3 m_rotateOffset{0.0f};
    glm::vec3 m_posOffset{0.0f};
    float m_shakeLevel = 0.0f;
    AudioManager::ID_SE m_atkSE = AudioManager::ID_SE::ATK_SHORT;
};

struct EnemyTuning {
    EnemyAI::TYPE_ENEMY type = EnemyAI::TYPE_ENEMY::WOLF;
    EnemyStats stats;
    // Squared distances to the player.
    float DIR_FAR = 225.0f;
    float DIR_NEAR = 9.0f;
    int BASE_LEVEL = 1;
    bool m_isHiperArmor = false;
    bool m_isAttackMotByScript = true;
    std::array<float, 2> m_atkTiming{};
    float TIME_RAND_CYCLE = 3.0f;
    // Indexed by ID_ACTION, all twelve.
    std::array<float, 12> TIME_RECAST{};
    EnemyTransitions walkAround;
    EnemyTransitions find;
    EnemyTransitions battle;
    // None: the template has no EnemySpecial (its attacks then play no effect or sound).
    std::optional<EnemySpecialValues> special;
    // Body scene values.
    float TIME_MUTEKI = 0.3f;
    float mass = 1.0f;
    QuadrupedLook look;
};

// Every beast template, in TYPE_ENEMY order.
const std::vector<EnemyTuning>& EnemyTuningTable();
const EnemyTuning& EnemyTuningOf(EnemyAI::TYPE_ENEMY _type);

} // namespace content
