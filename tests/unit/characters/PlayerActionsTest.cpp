// The body's actions and the controller's attacks: busy flags that end with their sequence, also
// when it is killed; the long jump's cost; the automatic attack's reach; ground snapping.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/records/Weapon.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using STATE = CharaBase::STATE_PLAYER;

// A held sword model with a hit collider, so that attacks open and close it.
Weapon* GiveSword(MainSceneWorld& _w) {
    // The trigger collider and the Weapon component are both on the object before EquipWeapon gets
    // it. The returned pointer lets a test watch the collider that an attack opens and closes. The
    // object belongs to the scene, so the pointer is good only while the world lives.
    engine::GameObject* sword = _w.host.scene().CreateGameObject("Sword");
    auto* collider = sword->AddComponent<engine::BoxCollider>(glm::vec3(0.2f, 1.0f, 0.2f));
    collider->SetIsTrigger(true);
    auto* weapon = sword->AddComponent<Weapon>();
    _w.body->EquipWeapon(sword);
    // Long enough for the idle state change of the first frames to settle.
    _w.host.Step(3);
    return weapon;
}

// The margin flags count as busy too: a sequence that cleared only its main flag when killed would
// still be caught here.
bool AnyBusy(const CharaBase& _b) {
    return _b.m_isAttacking || _b.m_isAttackingMargin || _b.m_isRolling || _b.m_isRollingMargin || _b.m_isJumping;
}

// One row pairs an action with a way to end it early. Both callbacks receive the body, although
// the KillAll rows ignore it, because that call names no target.
struct KillCase {
    const char* name;
    std::function<void(CharaBase&)> start;
    std::function<void(CharaBase&)> kill;
};

class BusyFlagKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(BusyFlagKillTest, AKilledActionLeavesNoBusyFlag) {
    const KillCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Weapon* sword = GiveSword(w);
    c.start(*w.body);
    // Six frames of 0.05 s. For an attack this lies inside the hit window, which runs from 0.2 s
    // to 0.8 s, so the kill happens while the weapon is open.
    w.host.StepSeconds(0.3f);
    ASSERT_TRUE(AnyBusy(*w.body)) << "the action runs";
    c.kill(*w.body);
    // No frame runs between the kill and these checks, so the kill itself has to clear the flags
    // and close the collider. Cleanup left to a later update would fail here.
    EXPECT_FALSE(AnyBusy(*w.body));
    EXPECT_FALSE(sword->m_weaponCollider->enabled()) << "the weapon is closed again";
    // Nothing left refuses the next action once the state has timed out.
    CharaBase* body = w.body;
    ASSERT_TRUE(w.host.RunUntil([body] { return body->IsRunOrIdle() && !body->m_isChangeAnimCol; }, 60));
    w.body->AttackAnim(STATE::ATTACK_SWORD);
    EXPECT_TRUE(w.body->IsAttacking());
}

INSTANTIATE_TEST_SUITE_P(
    Kills, BusyFlagKillTest,
    ::testing::Values(
        KillCase{"attack_by_its_handle", [](CharaBase& _b) { _b.AttackAnim(STATE::ATTACK_SWORD); },
                 [](CharaBase& _b) { _b.m_attackSequence.Kill(); }},
        KillCase{"attack_by_target", [](CharaBase& _b) { _b.AttackAnim(STATE::ATTACK_SWORD); },
                 [](CharaBase& _b) { engine::Tweens::KillByTarget(_b.transform()); }},
        KillCase{"attack_by_kill_all", [](CharaBase& _b) { _b.AttackAnim(STATE::ATTACK_SWORD); },
                 [](CharaBase&) { engine::Tweens::KillAll(); }},
        KillCase{"roll_by_target", [](CharaBase& _b) { _b.Rolling(); },
                 [](CharaBase& _b) { engine::Tweens::KillByTarget(_b.transform()); }},
        KillCase{"roll_by_kill_all", [](CharaBase& _b) { _b.Rolling(); }, [](CharaBase&) { engine::Tweens::KillAll(); }},
        KillCase{"jump_by_target", [](CharaBase& _b) { _b.LongJump(); },
                 [](CharaBase& _b) { engine::Tweens::KillByTarget(_b.transform()); }},
        KillCase{"jump_by_kill_all", [](CharaBase& _b) { _b.LongJump(); }, [](CharaBase&) { engine::Tweens::KillAll(); }}),
    [](const auto& _info) { return std::string(_info.param.name); });

// Samples the attack once per frame for 40 frames (2 s) and notes the first time each change is
// seen. A value of -1 means not seen yet; if an event never comes, it stays -1 and fails the
// comparison below.
TEST(PlayerActions, SwordWindowOpensAtPoint2AndClosesAtPoint8) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Weapon* sword = GiveSword(w);
    const float start = engine::Time::time;
    w.body->AttackAnim(STATE::ATTACK_SWORD);
    float opened = -1.0f, closed = -1.0f, idle = -1.0f;
    for (int i = 0; i < 40; ++i) {
        w.host.Step();
        const float t = engine::Time::time - start;
        if (opened < 0.0f && w.body->IsAttackingMargin()) opened = t;
        // A disabled collider counts as closed only once the window has opened, otherwise one that
        // is off before the swing would be recorded at once. Since opened is set just above in the
        // same pass, the collider must already be on in the frame that raises the margin flag.
        if (opened >= 0.0f && closed < 0.0f && !sword->m_weaponCollider->enabled()) closed = t;
        if (idle < 0.0f && !w.body->IsAttacking()) idle = t;
    }
    // One frame plus a millisecond. Changes are only noticed on frame ends, so an event due at 0.2
    // s may be seen at 0.20 or at 0.25.
    const float f = 0.05f + 1e-3f;
    EXPECT_NEAR(opened, 0.2f, f);
    EXPECT_NEAR(closed, 0.8f, f);
    EXPECT_NEAR(idle, 1.0f, f) << "busy until 0.2 s after the window";
}

TEST(PlayerActions, RollingOutOfTheHitWindowOnly) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    GiveSword(w);
    w.body->AttackAnim(STATE::ATTACK_SWORD);
    // The key stays down for the rest of the test, so the only thing that differs between the two
    // groups of checks is the time: 0.05 s is before the window opens at 0.2 s, and 0.05 + 0.25 =
    // 0.30 s is inside it.
    w.host.HoldKey(engine::KeyCode::RightArrow);
    w.host.Step();
    EXPECT_TRUE(w.body->IsAttacking()) << "steering before the window does not roll";
    EXPECT_FALSE(w.body->m_isRolling);
    w.host.StepSeconds(0.25f);
    EXPECT_TRUE(w.body->m_isRolling) << "steering inside the window rolls";
    EXPECT_FALSE(w.body->IsAttacking()) << "the roll cancels the attack";
    EXPECT_NEAR(w.player->transform()->forward().x, 1.0f, 1e-3f) << "rolled toward the stick";
}

struct JumpCase {
    const char* name;
    float wait; // seconds after a first jump before the second press
    bool jumps;
    // Read only when jumps is false; a press that does jump is expected to cost 0.01 whatever this
    // says.
    bool charged;
};

class LongJumpCostTest : public ::testing::TestWithParam<JumpCase> {};

// Presses twice with a wait between. The middle row is the odd one: 0.7 s after the first press
// the jump flag is still set, so no new jump is expected, yet the meter is charged again, from
// 0.49 to 0.48. At 0.3 s the press changes nothing and the meter stays at 0.49.
TEST_P(LongJumpCostTest, APressAfterTheLandingCostsHungerJumpOrNot) {
    const JumpCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.controller->Pause(); // no drain in between
    // The stock is zero so that the meter has to pay; with food in stock the meter would not move.
    w.SetMeters(0.5f, 0.0f, 0.0f);
    w.body->LongJump();
    EXPECT_NEAR(w.status->GetSTAPer(), 0.49f, 1e-5f) << "a jump costs 1 % of the meter";
    w.host.StepSeconds(c.wait);
    const float before = w.status->GetSTAPer();
    // Must be read before the second press, which may set the flag itself and hide what the press
    // met.
    const bool wasJumping = w.body->m_isJumping;
    w.body->LongJump();
    if (c.jumps) {
        EXPECT_NEAR(w.status->GetSTAPer(), before - 0.01f, 1e-5f);
        EXPECT_EQ(w.body->nowAnimState, STATE::LONG_JUMP);
    } else {
        EXPECT_NEAR(w.status->GetSTAPer(), before - (c.charged ? 0.01f : 0.0f), 1e-5f);
        EXPECT_TRUE(wasJumping);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, LongJumpCostTest,
                         ::testing::Values(JumpCase{"during_the_jump", 0.3f, false, false},
                                           JumpCase{"after_landing_flag_still_set", 0.7f, false, true},
                                           JumpCase{"after_the_flag_cleared", 1.0f, true, true}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST(PlayerActions, TheFoodStockPaysTheJumpFirst) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.controller->Pause();
    w.SetMeters(0.5f, 0.5f, 0.0f);
    w.body->LongJump();
    EXPECT_NEAR(w.food->m_stockNumFloat, 0.49f, 1e-6f);
    EXPECT_FLOAT_EQ(w.status->GetSTAPer(), 0.5f);
}

struct ReachCase {
    const char* name;
    // Squared, because the limit is compared with a squared distance: 25 stands for 5 units. The
    // test takes the root to place the enemy, so 24.9 becomes about 4.99 units along z.
    float sqrDistance;
    bool pitfall;
    bool dead;
    bool otherIsland;
    bool attacked;
};

class AutoAttackReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(AutoAttackReachTest, NearestLivingEnemyWithinReach) {
    const ReachCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* enemy = w.AddEnemy(glm::vec3(0.0f, 0.0f, std::sqrt(c.sqrDistance)));
    w.host.Step();
    enemy->m_isPitfalls = c.pitfall;
    enemy->m_myCharaBase->m_isDeath = c.dead;
    if (c.otherIsland) enemy->m_myCharaBase->GetCharaStatus()->IslandID = 7;
    // A row that expects no attack accepts a null result as well as another target; it only
    // demands that this enemy is not chosen.
    EXPECT_EQ(w.controller->FindAutoAttackTarget() == enemy, c.attacked);
}

// The 25.0 row fixes the comparison as strict: its root is exactly 5, so the enemy stands right on
// the limit and must be left out. The last three rows stand at 2 units, well within reach, so only
// their flag or island can exclude them.
INSTANTIATE_TEST_SUITE_P(Reach, AutoAttackReachTest,
                         ::testing::Values(ReachCase{"inside", 24.9f, false, false, false, true},
                                           ReachCase{"on_the_limit", 25.0f, false, false, false, false},
                                           ReachCase{"in_a_pitfall", 4.0f, true, false, false, false},
                                           ReachCase{"dead", 4.0f, false, true, false, false},
                                           ReachCase{"on_another_island", 4.0f, false, false, true, false}),
                         [](const auto& _info) { return std::string(_info.param.name); });

// No weapon gives the base limit of 25. The bonus of 2 applies to the squared distance, so the
// reach grows from 5 to about 5.2 units; adding 0.2 to the distance before squaring would give
// 27.04 and fail.
TEST(PlayerActions, AttackRangeWidensTheReach) {
    Item item;
    EXPECT_FLOAT_EQ(PlayerController::AutoAttackLimit(nullptr), 25.0f);
    item.SetPotential("attackRange", 10);
    EXPECT_FLOAT_EQ(PlayerController::AutoAttackLimit(&item), 27.0f);
}

TEST(PlayerActions, TheNearerOfTwoEnemiesIsTheTargetAndTheEarlierWinsATie) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* far = w.AddEnemy(glm::vec3(4.0f, 0.0f, 0.0f));
    EnemyAI* nearA = w.AddEnemy(glm::vec3(0.0f, 0.0f, 3.0f));
    w.AddEnemy(glm::vec3(-3.0f, 0.0f, 0.0f));
    w.host.Step();
    // Squared distances are 16, 9 and 9, all under 25. The two at 3 units tie, and the one added
    // first must win, so a search in list order may replace its choice only for a strictly smaller
    // distance.
    EXPECT_EQ(w.controller->FindAutoAttackTarget(), nearA);
    EXPECT_NE(w.controller->FindAutoAttackTarget(), far);
}

TEST(PlayerActions, TurnsTowardAnEnemyWithinSixUnitsOnly) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.controller->Pause();
    w.player->transform()->SetEulerAngles(glm::vec3(0.0f));
    EnemyAI* far = w.AddEnemy(glm::vec3(6.1f, 0.0f, 0.0f));
    w.host.Step();
    EXPECT_FLOAT_EQ(w.body->TurnForNearEnemy(0.1f), 0.0f);
    // The zero returned above means no turn was started; these frames confirm that nothing rotates
    // the player afterwards either.
    w.host.Step(3);
    EXPECT_NEAR(w.player->transform()->forward().z, 1.0f, 1e-4f) << "still facing +z";

    // The same enemy is moved from 6.1 to 5.9 units, so distance alone decides the different
    // result.
    far->transform()->SetPosition(glm::vec3(5.9f, 0.0f, 0.0f));
    // +x lies 90 degrees from the left axis: yaw 90 faces it; a quarter turn takes 0.05 s.
    EXPECT_NEAR(w.body->TurnForNearEnemy(0.1f), 180.0f, 1e-3f);
    w.host.StepSeconds(0.1f);
    EXPECT_NEAR(w.player->transform()->forward().x, 1.0f, 1e-3f) << "facing the enemy";
}

struct SnapCase {
    const char* name;
    float frame;
};

class GroundSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(GroundSnapTest, LandsOnTheGroundInTheSameTimeWithoutOvershoot) {
    const SnapCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, c.frame);
    w.controller->Pause();
    w.player->transform()->SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    const float start = engine::Time::time;
    float landed = -1.0f;
    // The clock normally ends the loop: 2 s is 120 frames at 60 fps and 4 frames of 0.5 s. The 400
    // is a second bound, so the loop ends even if the clock stands still.
    for (int i = 0; i < 400 && engine::Time::time - start < 2.0f; ++i) {
        w.host.Step();
        const float y = w.player->transform()->position().y;
        EXPECT_GE(y, -1e-4f) << "never below the ground";
        if (landed < 0.0f && y < CharaBase::SETTI_BAND) landed = engine::Time::time - start;
    }
    // 9 units per second, stopping once within the dead band (at most one step above it).
    EXPECT_NEAR(landed, (3.0f - CharaBase::SETTI_BAND) / CharaBase::SETTI_SPEED, c.frame + 1e-3f);
    // Checked after the loop as well, so a body that touched the band once and rose again fails.
    EXPECT_LT(w.player->transform()->position().y, CharaBase::SETTI_BAND);
}

// The longest frame is the hard case: at 9 units per second it would move the body 4.5 units from
// a height of 3, so the step has to be cut at the ground.
INSTANTIATE_TEST_SUITE_P(Frames, GroundSnapTest,
                         ::testing::Values(SnapCase{"fps60", 1.0f / 60.0f}, SnapCase{"fps30", 1.0f / 30.0f},
                                           SnapCase{"fps10", 0.1f}, SnapCase{"long_frames", 0.5f}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST(PlayerActions, ASingleLongFrameLandsExactlyInsteadOfBouncing) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 1.7f);
    w.controller->Pause();
    w.player->transform()->SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    // A full step would be 9 x 1.7 = 15.3 units, about five times the drop. The body must end
    // exactly at 0, and the next three frames must not lift it.
    w.host.Step();
    EXPECT_FLOAT_EQ(w.player->transform()->position().y, 0.0f);
    w.host.Step(3);
    EXPECT_FLOAT_EQ(w.player->transform()->position().y, 0.0f);
}

TEST(PlayerActions, WithNoGroundBelowTheBodyKeepsItsHeight) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.controller->Pause();
    // Beyond the ground's edge: sinking to the floor would put the land above the ground ray's reach.
    w.player->transform()->SetPosition(glm::vec3(500.0f, 3.0f, 0.0f));
    // The fall from 3 units takes about a third of a second, so an unchanged height after a whole
    // second means that the body is held and not merely slow.
    w.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(w.player->transform()->position().y, 3.0f);
    w.player->transform()->SetPosition(glm::vec3(99.0f, 3.0f, 0.0f));
    w.host.StepSeconds(1.0f);
    EXPECT_LT(w.player->transform()->position().y, CharaBase::SETTI_BAND) << "back over the ground it lands";
}

TEST(PlayerActions, TheSeaTiresTheSecondFrameInAndEveryTwoSecondsAfter) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    // With the controller running, tiredness would also fall by day, and the exact 15 and 30 below
    // would not hold.
    w.controller->Pause();
    w.body->SetSetti(false);
    w.SetMeters(1.0f, 0.0f, 0.0f);
    w.player->transform()->SetPosition(glm::vec3(0.0f, w.body->POS_Y_SEA_DAMAGE - 1.0f, 0.0f));
    w.host.Step();
    EXPECT_FLOAT_EQ(w.status->TRD, 0.0f);
    w.host.Step();
    EXPECT_FLOAT_EQ(w.status->TRD, 15.0f);
    EXPECT_EQ(w.hub->m_deathReason, GameCommonManager::DEATH_REASON::WATER);
    EXPECT_TRUE(w.body->m_isMuteki);
    // 1.9 s after the first hit is still short of the 2 s interval. The further 0.3 s brings it to
    // 2.2 s, past one interval but not two, so exactly one more 15 is added.
    w.host.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(w.status->TRD, 15.0f);
    w.host.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(w.status->TRD, 30.0f);
}

} // namespace
