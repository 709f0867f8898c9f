/*
 * Holds the settings of the nine beasts in one constant table, built on first use and handed out
 * by reference. Three helpers make the transition lists for wandering, chasing and fighting, and
 * beasts that chain two attacks write their battle list by hand. In such a list the same position
 * in action, time and next belongs together: the action, how long it lasts and what follows it.
 * The three vectors must therefore have equal lengths, and an attack's time should stay below that
 * action's entry in RECAST. EnemyTuningOf searches the same table for a single type.
 */
#include "content/enemies/EnemyTuning.h"

namespace content {

namespace {
using A = EnemyAI::ID_ACTION;
using T = EnemyAI::TYPE_ENEMY;
using E = QuadrupedLook::Ears;
using P = EffectManager::PARTICLE;
using S = AudioManager::ID_SE;

// Recast times by action: WALK RUN ATTACK DIVE RUN_AWAY STAY RUN_ATTACK NUM BACK_STEP TRIANGLE FLY ALL_NUM.
// Each attack's recast covers its whole sequence, so the brain never restarts one half-way.
constexpr std::array<float, 12> RECAST = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 3.6f, 0.0f, 1.4f, 2.0f, 1.5f, 0.0f};

// Wandering: the first step of WALK hands over to STAY, which leaves the walk to the wander move.
EnemyTransitions Wander() {
    // A single entry with time 0, so WALK passes on to STAY at once. STAY has no entry of its own
    // in this list, so nothing here leads out of it again. All nine beasts use this same list,
    // which makes a change here a change to how each of them wanders.
    return {.action = {A::WALK}, .time = {0.0f}, .next = {A::STAY}};
}
// Having noticed the player: run at it.
EnemyTransitions Chase() {
    // Nine entries, and each of them leads to RUN, so whatever action the beast was in when it
    // noticed the player, it ends up running. WALK and STAY have time 0 and switch at once; an
    // attack first gets its time to finish, such as 1.8 for TRIANGLE_ATTACK. RUN leads back to
    // itself after 4 seconds, which keeps the chase going. Each attack time here is below its
    // RECAST value, for example 3.0 against 3.6 for RUN_ATTACK, and a new action needs an entry in
    // all three vectors.
    return {.action = {A::WALK, A::STAY, A::RUN, A::ATTACK, A::DIVE, A::RUN_ATTACK, A::BACK_STEP_ATTACK,
                       A::TRIANGLE_ATTACK, A::FLY_ATTACK},
            .time = {0.0f, 0.0f, 4.0f, 0.6f, 0.9f, 3.0f, 1.2f, 1.8f, 1.3f},
            .next = {A::RUN, A::RUN, A::RUN, A::RUN, A::RUN, A::RUN, A::RUN, A::RUN, A::RUN}};
}
// Close by: close in for a moment, then the kind's attack, then back.
EnemyTransitions Fight(A _attack, float _attackTime, float _approach = 0.4f) {
    // Makes a loop of two steps, RUN and the attack, with WALK and STAY as entries that lead into
    // it at once. For the boar, Fight(RUN_ATTACK, 3.0, 0.3) runs for 0.3 seconds, attacks for 3.0
    // and returns to RUN. The cow and the CROCDILE leave _approach out and close in for 0.4. WALK,
    // STAY and RUN are already listed, so passing one of them as _attack would put the same action
    // in the list twice.
    return {.action = {A::WALK, A::STAY, A::RUN, _attack},
            .time = {0.0f, 0.0f, _approach, _attackTime},
            .next = {A::RUN, A::RUN, _attack, A::RUN}};
}
} // namespace

// Returns the same table on each call. It is const and lives until the program ends, so references
// to its rows stay valid and callers need no copy. The rows are named initialisers, which C++
// accepts just in the order of the struct's members, so a new field has to be placed in a row
// where the struct declares it.
const std::vector<EnemyTuning>& EnemyTuningTable() {
    // Fields that a row leaves out keep the struct's defaults: TREX alone sets TIME_MUTEKI, to
    // 0.2, and the others stay at 0.3. Distances are written squared, so the wolf's DIR_FAR of 225
    // means 15 units and its DIR_NEAR of 9 means 3. The rabbit's RunSpeed of 0 stands for six
    // times its Speed, 7.2. Fight can hold one attack, so BEAR, BEAR2 and TREX spell out their
    // battle list: the bear runs 0.4, attacks 0.9, steps back for 1.2 and runs again, 2.5 seconds
    // a round.
    static const std::vector<EnemyTuning> table = {
        {
            .type = T::RABBIT,
            .stats = {.MaxHP = 6.0f, .Power = 1.0f, .Speed = 1.2f, .RunSpeed = 0.0f, .RotateSpeed = 5.0f,
                      .MeatsNum = 1, .m_nockBackDir = 3.0f},
            .DIR_FAR = 100.0f,
            .DIR_NEAR = 4.0f,
            .BASE_LEVEL = 1,
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = Fight(A::ATTACK, 0.6f, 0.3f),
            .special = EnemySpecialValues{.m_atkSE = S::PO},
            .mass = 0.3f,
            .look = {.body = {0.88f, 0.85f, 0.8f, 1.0f}, .belly = {1.0f, 1.0f, 1.0f, 1.0f}, .dark = {0.55f, 0.45f, 0.45f, 1.0f},
                     .width = 0.4f, .height = 0.4f, .length = 0.6f, .legLength = 0.2f, .legThick = 0.12f,
                     .headSize = 0.38f, .snout = 0.3f, .tailLength = 0.12f, .tailLift = 40.0f, .ears = E::LONG,
                     .stride = 0.5f},
        },
        {
            .type = T::COW,
            .stats = {.MaxHP = 20.0f, .Power = 2.0f, .Speed = 0.6f, .RunSpeed = 3.0f, .RotateSpeed = 2.0f,
                      .MeatsNum = 3, .m_nockBackDir = 1.5f},
            .DIR_FAR = 64.0f,
            .DIR_NEAR = 9.0f,
            .BASE_LEVEL = 2,
            .m_isAttackMotByScript = false,
            .m_atkTiming = {0.4f, 0.3f},
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = Fight(A::ATTACK, 0.9f),
            .special = EnemySpecialValues{.m_attackParticleID = P::KAN_HIT, .m_posOffset = {0.0f, 1.0f, 1.5f},
                                          .m_shakeLevel = 0.2f, .m_atkSE = S::DON},
            .mass = 3.0f,
            .look = {.body = {0.96f, 0.96f, 0.94f, 1.0f}, .belly = {0.92f, 0.9f, 0.88f, 1.0f}, .dark = {0.12f, 0.12f, 0.12f, 1.0f},
                     .width = 1.0f, .height = 1.0f, .length = 2.0f, .legLength = 0.8f, .legThick = 0.26f,
                     .headSize = 0.6f, .snout = 0.45f, .tailLength = 0.7f, .tailLift = -60.0f, .headPitch = 15.0f,
                     .ears = E::FLAP, .horns = true, .patches = true, .stride = 1.2f},
        },
        {
            .type = T::WOLF,
            .stats = {.MaxHP = 10.0f, .Power = 4.0f, .Speed = 1.0f, .RunSpeed = 5.0f, .RotateSpeed = 4.0f,
                      .MeatsNum = 1, .m_nockBackDir = 3.0f},
            .DIR_FAR = 225.0f,
            .DIR_NEAR = 9.0f,
            .BASE_LEVEL = 2,
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = Fight(A::ATTACK, 0.6f, 0.5f),
            .special = EnemySpecialValues{.m_atkSE = S::DOG},
            .mass = 1.0f,
            .look = {.body = {0.5f, 0.51f, 0.55f, 1.0f}, .belly = {0.78f, 0.78f, 0.8f, 1.0f}, .dark = {0.15f, 0.15f, 0.17f, 1.0f},
                     .width = 0.55f, .height = 0.6f, .length = 1.5f, .legLength = 0.75f, .legThick = 0.16f,
                     .headSize = 0.48f, .snout = 0.9f, .tailLength = 0.9f, .tailLift = -25.0f, .headPitch = 10.0f,
                     .ears = E::POINTED, .stride = 0.8f},
        },
        {
            .type = T::BOAR,
            .stats = {.MaxHP = 15.0f, .Power = 5.0f, .Speed = 1.0f, .RunSpeed = 6.0f, .RotateSpeed = 3.0f,
                      .MeatsNum = 2, .m_nockBackDir = 2.0f},
            .DIR_FAR = 225.0f,
            .DIR_NEAR = 49.0f,
            .BASE_LEVEL = 3,
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = Fight(A::RUN_ATTACK, 3.0f, 0.3f),
            .special = EnemySpecialValues{.m_atkSE = S::PUSHUUUN},
            .mass = 2.0f,
            .look = {.body = {0.36f, 0.24f, 0.16f, 1.0f}, .belly = {0.46f, 0.33f, 0.24f, 1.0f}, .dark = {0.16f, 0.1f, 0.07f, 1.0f},
                     .width = 0.95f, .height = 0.85f, .length = 1.5f, .legLength = 0.35f, .legThick = 0.2f,
                     .headSize = 0.7f, .snout = 0.6f, .tailLength = 0.25f, .tailLift = -40.0f, .headPitch = 30.0f,
                     .ears = E::POINTED, .tusks = true, .stride = 0.6f},
        },
        {
            .type = T::BEAR,
            .stats = {.MaxHP = 35.0f, .Power = 7.0f, .Speed = 0.8f, .RunSpeed = 4.0f, .RotateSpeed = 2.5f,
                      .MeatsNum = 3, .m_nockBackDir = 1.0f},
            .DIR_FAR = 196.0f,
            .DIR_NEAR = 12.0f,
            .BASE_LEVEL = 4,
            .m_atkTiming = {0.3f, 0.6f},
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = {.action = {A::WALK, A::STAY, A::RUN, A::ATTACK, A::BACK_STEP_ATTACK},
                       .time = {0.0f, 0.0f, 0.4f, 0.9f, 1.2f},
                       .next = {A::RUN, A::RUN, A::ATTACK, A::BACK_STEP_ATTACK, A::RUN}},
            .special = EnemySpecialValues{.m_attackParticleID = P::CLAW_ATTACK, .m_posOffset = {0.0f, 1.2f, 1.0f},
                                          .m_shakeLevel = 0.3f, .m_atkSE = S::HEAVY_ENEMY_ATK},
            .mass = 4.0f,
            .look = {.body = {0.42f, 0.27f, 0.15f, 1.0f}, .belly = {0.52f, 0.37f, 0.24f, 1.0f}, .dark = {0.12f, 0.08f, 0.05f, 1.0f},
                     .width = 1.2f, .height = 1.1f, .length = 1.9f, .legLength = 0.65f, .legThick = 0.36f,
                     .headSize = 0.75f, .snout = 0.45f, .tailLength = 0.2f, .tailLift = 10.0f, .headPitch = 20.0f,
                     .ears = E::ROUND, .stride = 1.1f},
        },
        {
            .type = T::BEAR2,
            .stats = {.MaxHP = 50.0f, .Power = 9.0f, .Speed = 0.9f, .RunSpeed = 4.5f, .RotateSpeed = 2.5f,
                      .MeatsNum = 3, .m_nockBackDir = 1.0f},
            .DIR_FAR = 225.0f,
            .DIR_NEAR = 16.0f,
            .BASE_LEVEL = 5,
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = {.action = {A::WALK, A::STAY, A::RUN, A::TRIANGLE_ATTACK, A::ATTACK},
                       .time = {0.0f, 0.0f, 0.4f, 1.8f, 0.9f},
                       .next = {A::RUN, A::RUN, A::TRIANGLE_ATTACK, A::ATTACK, A::RUN}},
            .special = EnemySpecialValues{.m_atkSE = S::HEAVY_ENEMY_ATK},
            .mass = 4.5f,
            .look = {.body = {0.72f, 0.2f, 0.12f, 1.0f}, .belly = {0.85f, 0.45f, 0.3f, 1.0f}, .dark = {0.2f, 0.05f, 0.03f, 1.0f},
                     .width = 1.3f, .height = 1.2f, .length = 2.1f, .legLength = 0.7f, .legThick = 0.38f,
                     .headSize = 0.8f, .snout = 0.45f, .tailLength = 0.2f, .tailLift = 10.0f, .headPitch = 20.0f,
                     .ears = E::ROUND, .stride = 1.1f},
        },
        {
            .type = T::ELEPHANT,
            .stats = {.MaxHP = 80.0f, .Power = 10.0f, .Speed = 0.6f, .RunSpeed = 3.0f, .RotateSpeed = 1.5f,
                      .MeatsNum = 5, .m_nockBackDir = 0.3f},
            .DIR_FAR = 225.0f,
            .DIR_NEAR = 49.0f,
            .BASE_LEVEL = 6,
            .m_isHiperArmor = true,
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = Fight(A::DIVE, 0.9f, 0.5f),
            .special = EnemySpecialValues{.m_atkSE = S::ELEPHANT_PAOOOON},
            .mass = 8.0f,
            .look = {.body = {0.56f, 0.58f, 0.64f, 1.0f}, .belly = {0.5f, 0.52f, 0.58f, 1.0f}, .dark = {0.3f, 0.31f, 0.35f, 1.0f},
                     .width = 1.8f, .height = 1.7f, .length = 2.6f, .legLength = 1.2f, .legThick = 0.55f,
                     .headSize = 1.1f, .snout = 0.15f, .tailLength = 0.6f, .tailLift = -70.0f, .ears = E::FLAP,
                     .tusks = true, .trunk = true, .stride = 1.5f},
        },
        {
            .type = T::CROCDILE,
            .stats = {.MaxHP = 30.0f, .Power = 6.0f, .Speed = 0.5f, .RunSpeed = 3.0f, .RotateSpeed = 2.0f,
                      .MeatsNum = 2, .m_nockBackDir = 1.0f},
            .DIR_FAR = 100.0f,
            .DIR_NEAR = 9.0f,
            .BASE_LEVEL = 4,
            .m_isAttackMotByScript = false,
            .m_atkTiming = {0.5f, 0.3f},
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = Fight(A::ATTACK, 0.9f),
            // No attack dressing: its bite plays no effect and no sound.
            .special = std::nullopt,
            .mass = 3.0f,
            .look = {.body = {0.24f, 0.4f, 0.2f, 1.0f}, .belly = {0.6f, 0.62f, 0.4f, 1.0f}, .dark = {0.1f, 0.16f, 0.08f, 1.0f},
                     .width = 0.8f, .height = 0.35f, .length = 2.2f, .legLength = 0.2f, .legThick = 0.18f,
                     .headSize = 0.4f, .snout = 2.0f, .tailLength = 1.8f, .tailLift = -5.0f, .ears = E::NONE,
                     .stride = 1.0f},
        },
        {
            .type = T::TREX,
            .stats = {.MaxHP = 300.0f, .Power = 15.0f, .Speed = 1.0f, .RunSpeed = 5.0f, .RotateSpeed = 2.0f,
                      .MeatsNum = 8, .m_nockBackDir = 0.2f},
            .DIR_FAR = 400.0f,
            .DIR_NEAR = 36.0f,
            .BASE_LEVEL = 10,
            .m_isHiperArmor = true,
            .TIME_RECAST = RECAST,
            .walkAround = Wander(),
            .find = Chase(),
            .battle = {.action = {A::WALK, A::STAY, A::RUN, A::ATTACK, A::RUN_ATTACK},
                       .time = {0.0f, 0.0f, 0.5f, 0.9f, 3.0f},
                       .next = {A::RUN, A::RUN, A::ATTACK, A::RUN_ATTACK, A::RUN}},
            .special = EnemySpecialValues{.m_atkSE = S::MONSTER_CRY},
            .TIME_MUTEKI = 0.2f,
            .mass = 20.0f,
            .look = {.body = {0.33f, 0.45f, 0.22f, 1.0f}, .belly = {0.7f, 0.68f, 0.45f, 1.0f}, .dark = {0.12f, 0.15f, 0.08f, 1.0f},
                     .width = 1.4f, .height = 1.6f, .length = 3.2f, .legLength = 2.0f, .legThick = 0.6f,
                     .headSize = 1.8f, .snout = 1.1f, .tailLength = 3.0f, .tailLift = 5.0f, .headPitch = -10.0f,
                     .ears = E::NONE, .biped = true, .stride = 1.4f},
        },
    };
    return table;
}

// Finds the row for one type by comparing types instead of using the enum value as an index, so
// the result doesn't depend on the order of the rows. The reference points into the shared table
// and stays valid for the rest of the program.
const EnemyTuning& EnemyTuningOf(EnemyAI::TYPE_ENEMY _type) {
    // Walks the rows from the front and stops at the first match, so if two rows had the same
    // type, the later one would not be reached. With nine rows the search is short.
    for (const EnemyTuning& row : EnemyTuningTable())
        if (row.type == _type) return row;
    // A type without a row gets the first one, the rabbit, so a caller has no error to check for
    // but can't tell the fallback from a real match except by comparing the type field. This
    // relies on the table not being empty.
    return EnemyTuningTable().front();
}

} // namespace content
