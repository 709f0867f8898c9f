// The brain: day scaling at spawn, noticing the player and the encounter list, closing in and
// attacking, giving up when the player leaves, wandering inside the island, knock-back.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/core/save/SaveLoad.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;
using S = EnemyAI::STATE_ENEMY;

TEST(EnemyBrain, DaySixBeastIsScaledAndItsBarShowsTheTotal) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    // Set ahead of Spawn, so that the scaling done at spawn sees day 6.
    w.hub->m_passDay = 6;
    EnemyAI* wolf = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 50.0f));
    w.host.Step();
    const CharaStatus* st = wolf->GetCharaBase()->GetCharaStatus();
    // Each sum keeps the wolf's own figure and the day's share apart: 10 + 50 gives 60 health, and
    // 4 + 1.5 gives 5.5 power.
    EXPECT_FLOAT_EQ(st->MaxHP, 10.0f + 50.0f);
    EXPECT_NEAR(st->Power, 4.0f + 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(st->HP, st->MaxHP);
    EXPECT_EQ(wolf->m_totalScore(), 19);
    ASSERT_TRUE(wolf->m_totalScoreText);
    EXPECT_EQ(wolf->m_totalScoreText->text, "19");
    // Brain and body must point at the same bar object, or hits on the body would move a bar that
    // the brain does not know.
    EXPECT_EQ(wolf->GetHpGageCtrl(), wolf->GetCharaBase()->m_hpGageCtrlCpy.Get());
}

TEST(EnemyBrain, RunSpeedZeroRunsAtSixTimesTheWalk) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* rabbit = w.Spawn(T::RABBIT, glm::vec3(0.0f, 0.0f, 50.0f));
    EXPECT_FLOAT_EQ(rabbit->m_runSpeed, rabbit->GetCharaBase()->GetCharaStatus()->Speed * 6.0f);
}

TEST(EnemyBrain, NoticesClosesInAndAttacksRecordingTheKindOnce) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    // The list is static and outlives a test, so it is emptied here to count wolves from zero and
    // again at the end to leave nothing for the next test.
    SaveLoad::m_saveInfo_enemyFind.clear();
    w.SetStamina(1.0f);
    EnemyAI* wolf = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    EnemyAI* second = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 11.0f));
    w.host.Step(3);
    EXPECT_NE(wolf->GetState(), S::WALK_AROUND);
    EXPECT_EQ(std::count(SaveLoad::m_saveInfo_enemyFind.begin(), SaveLoad::m_saveInfo_enemyFind.end(),
                         static_cast<int>(T::WOLF)),
              1);
    // On two bools, != means exactly one is set. Which of the two wolves recorded first does not
    // matter.
    EXPECT_TRUE(wolf->m_findFlg != second->m_findFlg) << "only the first one records";

    // Read before the fight starts, because a bite shows as a rise in TRD, not as a loss of HP.
    const float trd = w.status->TRD;
    EnemyAI* ai = wolf;
    ASSERT_TRUE(w.host.RunUntil([ai] { return ai->GetState() == S::BATTLE; }, 100));
    CharaStatus* player = w.status;
    EXPECT_TRUE(w.host.RunUntil([player, trd] { return player->TRD > trd; }, 200)) << "it bites";
    SaveLoad::m_saveInfo_enemyFind.clear();
}

TEST(EnemyBrain, GivesUpWhenThePlayerIsOnAnotherIsland) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* wolf = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    EnemyAI* ai = wolf;
    // The wolf must have left WALK_AROUND first. Otherwise the check for that state below would
    // pass without any giving up.
    ASSERT_TRUE(w.host.RunUntil([ai] { return ai->GetState() != S::WALK_AROUND; }, 20));
    // Only the ID changes and nobody is moved, so the player is still close by and the island
    // difference alone must end the chase.
    wolf->GetCharaBase()->GetCharaStatus()->IslandID = w.status->IslandID + 5;
    w.host.Step();
    EXPECT_EQ(wolf->GetState(), S::WALK_AROUND);
    EXPECT_EQ(wolf->GetAction(), EnemyAI::ID_ACTION::WALK);
    EXPECT_FALSE(MainSceneWorld::Open(wolf));
    // Two seconds are 40 frames near the player, ample time to notice again if the island were not
    // checked.
    w.host.StepSeconds(2.0f);
    EXPECT_EQ(wolf->GetState(), S::WALK_AROUND) << "from then on it only wanders";
}

TEST(EnemyBrain, WanderingStaysInsideTheIsland) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* island = w.ShapeIsland(7, IslandInfo::IslandType::ANIMAL_ISLAND);
    ASSERT_TRUE(island);
    const glm::vec3 centre = island->GetPosition();
    // m_innterDistance is a squared length, hence the root: a value of 100 would mean a radius of
    // 10.
    const float kRadius = std::sqrt(island->m_innterDistance);
    EnemyAI* cow = w.Spawn(T::COW, centre);
    // The cow is tied to island 7 by hand, the island whose centre and radius the distances below
    // are measured against.
    cow->GetCharaBase()->GetCharaStatus()->IslandID = 7;
    float farthest = 0.0f;
    // 1200 frames of 0.05 s make a minute of wandering. The maximum is kept over every frame,
    // since the final position alone would miss a trip outside and back.
    for (int i = 0; i < 1200; ++i) {
        w.host.Step();
        const glm::vec3 d = cow->transform()->position() - centre;
        farthest = std::max(farthest, glm::length(glm::vec2(d.x, d.z)));
    }
    // Without this lower bound, a cow that never moved would pass the upper one. The 1.5 in the
    // next check is slack for stepping a little past the edge.
    EXPECT_GT(farthest, 1.0f) << "it does walk";
    EXPECT_LT(farthest, kRadius + 1.5f);
}

TEST(EnemyBrain, KnockedBackDoesNothingUnlessHyperArmoured) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* wolf = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    w.host.Step(2);
    // The flag is set directly instead of through Damaged, so no push is under way and any
    // movement in the next second would come from the brain itself.
    wolf->GetCharaBase()->m_isKnockBacking = true;
    const glm::vec3 at = wolf->transform()->position();
    const float actionTime = wolf->m_nowActionTIme;
    w.host.StepSeconds(1.0f);
    EXPECT_LT(glm::length(wolf->transform()->position() - at), 0.01f);
    // The action timer must stand still too. If only the position were frozen, the action would
    // run out during the knock-back.
    EXPECT_FLOAT_EQ(wolf->m_nowActionTIme, actionTime);
    wolf->GetCharaBase()->m_isKnockBacking = false;
}

} // namespace

namespace {

// One row per condition: the first row meets them all and each other row breaks just one, so a
// failing row names the condition that went wrong.
struct FireCase {
    const char* name;
    float distance;
    bool landed;
    bool sameIsland;
    bool flees;
};

class FirePlace : public ::testing::TestWithParam<FireCase> {};

TEST_P(FirePlace, ABeastFleesAPlacedFireWithinFive) {
    const FireCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* wolf = w.Spawn(EnemyAI::TYPE_ENEMY::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    engine::GameObject* obj = w.host.scene().CreateGameObject("FirePlace");
    // Fire and wolf share the same z, so their distance is exactly c.distance: 4.9 lies inside the
    // limit of 5 and 5.1 outside.
    obj->transform()->SetPosition(glm::vec3(c.distance, 0.0f, 10.0f));
    auto* fire = obj->AddComponent<WorldItem>();
    fire->m_item.Setup(Item::TYPE_ITEM::FIRE_PLACE, Item::TYPE_WEAPON::NONE);
    fire->m_item.m_activePotential = c.landed;
    fire->m_item.m_islandID = c.sameIsland ? wolf->GetIslandID() : wolf->GetIslandID() + 1;
    w.hub->m_itemManager->AddItem(fire);
    bool fled = false;
    // The scan gets up to 14 frames, 0.7 s, to react. The loop stops at the first RUN_AWAY so that
    // a later change of action cannot hide it.
    for (int i = 0; i < 14 && !fled; ++i) {
        // Held in place, so that only the scan decides.
        wolf->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
        w.host.Step();
        fled = wolf->GetAction() == EnemyAI::ID_ACTION::RUN_AWAY;
    }
    EXPECT_EQ(fled, c.flees);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirePlace,
                         ::testing::Values(FireCase{"near", 4.9f, true, true, true},
                                           FireCase{"far", 5.1f, true, true, false},
                                           FireCase{"not_landed", 4.9f, false, true, false},
                                           FireCase{"other_island", 4.9f, true, false, false}),
                         [](const ::testing::TestParamInfo<FireCase>& _info) { return std::string(_info.param.name); });

} // namespace
