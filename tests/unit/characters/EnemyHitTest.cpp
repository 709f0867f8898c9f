// Hits on bodies: which weapon hurts whom, the damage sources, knock-back, invincibility, death once
// only with its score, meat and removal, and the player's tiredness.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "game/characters/Missile.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;

// A trigger tagged _tag at the point, carried by _parent when given.
engine::Collider* HitCollider(MainSceneWorld& _w, const std::string& _tag, const glm::vec3& _pos,
                              engine::Transform* _parent = nullptr) {
    engine::GameObject* obj = _w.host.scene().CreateGameObject("Hit" + _tag, _parent);
    obj->tag = _tag;
    // Placed after parenting, so _pos is where the box ends up and not an offset from the parent.
    obj->transform()->SetPosition(_pos);
    auto* box = obj->AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    box->SetIsTrigger(true);
    return box;
}

TEST(EnemyHit, WeaponHitsOnlyBeastsAndEnemyWeaponOnlyThePlayer) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* wolf = w.SpawnStill(T::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    CharaBase* body = wolf->GetCharaBase();
    CharaStatus* st = body->GetCharaStatus();
    const float hp = st->HP;

    // The player's sword on the player: the damage is the holder's power.
    engine::Collider* sword = HitCollider(w, "WEAPON", glm::vec3(0.0f, 0.5f, 10.0f), w.player->transform());
    auto* weapon = sword->gameObject()->AddComponent<Weapon>();
    // The holder decides the damage: a sword held by the player takes w.status->Power, while the
    // claw below, held by the wolf, takes st->Power.
    weapon->parent = w.player;
    engine::Collider* claw = HitCollider(w, "ENEMY_WEAPON", glm::vec3(0.0f, 0.5f, 10.0f), wolf->transform());
    claw->gameObject()->AddComponent<Weapon>()->parent = wolf->gameObject();
    w.host.Step();

    // The claw goes first on purpose. After a sword hit the wolf could be invincible, and a claw
    // that did nothing would then prove nothing.
    body->OnTriggerEnter(claw);
    EXPECT_FLOAT_EQ(st->HP, hp) << "a beast's own claw does not hurt it";
    body->OnTriggerEnter(sword);
    EXPECT_FLOAT_EQ(st->HP, hp - w.status->Power);

    const float trd = w.status->TRD;
    claw->transform()->SetPosition(w.player->transform()->position());
    w.host.Step();
    w.body->OnTriggerEnter(sword);
    EXPECT_FLOAT_EQ(w.status->TRD, trd) << "the player's own sword";
    // Starts from a different reason, so DAMAGED can only have been written by the claw's hit.
    w.hub->m_deathReason = GameCommonManager::DEATH_REASON::GASHI;
    w.body->OnTriggerEnter(claw);
    EXPECT_FLOAT_EQ(w.status->TRD, trd + st->Power) << "a beast's hit tires by the beast's power";
    EXPECT_EQ(w.hub->m_deathReason, GameCommonManager::DEATH_REASON::DAMAGED);
    EXPECT_FLOAT_EQ(w.status->HP, w.status->MaxHP) << "hits never lower the player's HP";
}

TEST(EnemyHit, NoBeastHurtsAPausedPlayer) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* wolf = w.SpawnStill(T::WOLF, glm::vec3(0.0f, 0.0f, 2.0f));
    engine::Collider* claw = HitCollider(w, "ENEMY_WEAPON", w.player->transform()->position(), wolf->transform());
    claw->gameObject()->AddComponent<Weapon>()->parent = wolf->gameObject();
    w.host.Step();
    const float trd = w.status->TRD;
    // The same claw and the same call are used before and after Resume. The second half shows that
    // the pause refused the first hit, not a setup that could never hurt.
    w.hub->Pause();
    w.body->OnTriggerEnter(claw);
    EXPECT_FLOAT_EQ(w.status->TRD, trd);
    w.hub->Resume();
    w.body->OnTriggerEnter(claw);
    EXPECT_GT(w.status->TRD, trd);
}

TEST(EnemyHit, MissileDamageAndNeverAHeal) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* wolf = w.SpawnStill(T::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    CharaBase* body = wolf->GetCharaBase();
    CharaStatus* st = body->GetCharaStatus();
    engine::Collider* shot = HitCollider(w, "WEAPON", glm::vec3(0.0f, 0.5f, 10.0f));
    auto* missile = shot->gameObject()->AddComponent<Missile>();
    // This collider carries no Weapon and no holder, so the 3 points can only come from the
    // missile itself.
    missile->m_damage = 3;
    w.host.Step();
    body->OnTriggerEnter(shot);
    EXPECT_FLOAT_EQ(st->HP, st->MaxHP - 3.0f);

    // Lets invincibility from the first shot run out. Otherwise the second shot could be ignored
    // for that reason and the sign of its damage would go untested.
    w.host.StepSeconds(0.5f);
    // Plain subtraction would turn -50 into 50 points of extra health.
    missile->m_damage = -50;
    const float hp = st->HP;
    body->OnTriggerEnter(shot);
    EXPECT_FLOAT_EQ(st->HP, hp) << "negative damage never heals";
}

TEST(EnemyHit, KnockBackThenDeathOnceWithScoreMeatAndRemoval) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* island = w.ShapeIsland(7, IslandInfo::IslandType::ANIMAL_ISLAND);
    ASSERT_TRUE(island);
    // The level goes into the expected KillScore below, and the count of 1 gives the removal
    // something to take down to 0.
    island->m_islandInfo->m_level = 3;
    island->m_islandInfo->m_nowEnemyNum = 1;
    EnemyAI* wolf = w.SpawnStill(T::WOLF, glm::vec3(0.0f, 0.0f, 10.0f));
    CharaBase* body = wolf->GetCharaBase();
    CharaStatus* st = body->GetCharaStatus();
    // Links the wolf to island 7, whose level sets the score and whose count must fall when the
    // wolf is removed.
    st->IslandID = 7;
    const float hp = st->HP;
    // Copied now, because the status belongs to a body that is destroyed before the last check on
    // the meat.
    const int meats = st->MeatsNum;
    const glm::vec3 start = wolf->transform()->position();

    body->Damaged(w.player, 4, body->m_hpGageCtrlCpy.Get(), false, std::nullopt, true);
    EXPECT_FLOAT_EQ(st->HP, hp - 4.0f);
    EXPECT_TRUE(body->m_isKnockBacking);
    EXPECT_TRUE(body->m_isMuteki);
    // Follows at once with the same damage: HP stays at hp - 4 where a second accepted hit would
    // give hp - 8.
    body->Damaged(w.player, 4, nullptr, false, std::nullopt, true);
    EXPECT_FLOAT_EQ(st->HP, hp - 4.0f) << "invincible: nothing at all";
    // Long enough for the knock-back to finish and for the next hit to count again.
    w.host.StepSeconds(0.45f);
    EXPECT_FALSE(body->m_isKnockBacking);
    // The push goes toward +z and covers about m_nockBackDir. The factor 0.9 leaves a tenth of it
    // as tolerance.
    EXPECT_GT(wolf->transform()->position().z, start.z + st->m_nockBackDir * 0.9f) << "away from the player";

    const float score = w.hub->m_score;
    body->Damaged(w.player, 50, nullptr, false, std::nullopt, true);
    EXPECT_FLOAT_EQ(st->HP, 0.0f) << "never below 0";
    EXPECT_TRUE(body->m_isDeath);
    EXPECT_FLOAT_EQ(w.hub->m_score, score + CharaBase::KillScore(3, wolf->BASE_LEVEL));
    // A dead body takes no further hit: no second death, score or meat.
    w.host.StepSeconds(0.35f);
    // Comes 0.35 s after the killing blow, so that death and not invincibility has to refuse it.
    // Die() is then called directly, because that path must not score twice either.
    body->Damaged(w.player, 50, nullptr, false, std::nullopt, true);
    body->Die();
    EXPECT_FLOAT_EQ(w.hub->m_score, score + CharaBase::KillScore(3, wolf->BASE_LEVEL));

    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> obj = wolf->gameObject();
    EnemyManager* registry = w.enemies;
    // Removal has two stages: the wolf leaves the registry first, and its object follows within
    // 0.6 s. Meat is counted after each stage to catch a second drop.
    ASSERT_TRUE(w.host.RunUntil([registry] { return registry->GetEnemyNum() == 0; }, 40));
    EXPECT_TRUE(obj) << "the body stays a moment after leaving the registry";
    EXPECT_EQ(w.MeatCount(), meats);
    EXPECT_EQ(island->m_islandInfo->m_nowEnemyNum, 0);
    w.host.StepSeconds(0.6f);
    EXPECT_FALSE(obj) << "the body goes shortly after";
    EXPECT_EQ(w.MeatCount(), meats) << "one meat drop";
}

TEST(EnemyHit, HyperArmourKeepsTheAttackGoing) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* elephant = w.SpawnStill(T::ELEPHANT, glm::vec3(0.0f, 0.0f, 10.0f));
    ASSERT_TRUE(elephant->m_isHiperArmor);
    elephant->AIact_diveAttack();
    w.host.StepSeconds(0.2f);
    // The attack must be open before the hit. If it were not, the same check after the hit would
    // say nothing about the armour.
    ASSERT_TRUE(MainSceneWorld::Open(elephant));
    elephant->GetCharaBase()->Damaged(w.player, 1, nullptr, false, std::nullopt, false);
    EXPECT_TRUE(MainSceneWorld::Open(elephant));
}

} // namespace
