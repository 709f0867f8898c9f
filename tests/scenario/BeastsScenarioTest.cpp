// Beasts on the real main scene: a run fills the animal islands, a sword kills a wolf (swung by hand,
// and by auto-attack after a walk up to it), and a wolf's bite on an empty hunger meter ends the run
// through game over with the death reason DAMAGED.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "MainSceneRun.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/WorldItem.h"
#include "game/world/IslandManager.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;

// A wolf grown in just ahead of the player, on the player's island.
EnemyAI* WolfBesideThePlayer(MainSceneRun& _run, float _ahead) {
    CharaBase* body = _run.hub->GetPlayer();
    const glm::vec3 at = body->transform()->position() + glm::vec3(0.0f, 0.0f, _ahead);
    engine::GameObject* obj = _run.hub->m_enemyPopManager->PopEnemyByPos(T::WOLF, at);
    return obj ? obj->GetComponent<EnemyAI>() : nullptr;
}

// A run started and its first tutorial answered.
struct BeastsScenario : ::testing::Test {
    void SetUp() override {
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        body = hub->GetPlayer();
    }
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    CharaBase* body = nullptr;
};

TEST_F(BeastsScenario, ARunFillsTheAnimalIslandsWithWolvesAndCows) {
    int expected = 0;
    for (const auto& island : hub->m_islandManager->m_createIslandList) {
        ASSERT_TRUE(island);
        const IslandInfo& info = *island->m_islandInfo;
        const bool filled =
            info.m_islandType == IslandInfo::IslandType::ANIMAL_ISLAND && info.m_isLandID != 12;
        EXPECT_EQ(info.m_nowEnemyNum, filled ? info.m_maxEnemyNum : 0) << "island " << info.m_isLandID;
        if (filled) expected += info.m_maxEnemyNum;
    }
    ASSERT_GT(expected, 0);
    const auto& beasts = hub->m_enemyManager->GetEnemyList();
    EXPECT_EQ(static_cast<int>(beasts.size()), expected);
    for (const auto& e : beasts) {
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->m_enemyType == T::WOLF || e->m_enemyType == T::COW);
        Island* island = hub->m_islandManager->GetIsland(e->GetIslandID());
        ASSERT_NE(island, nullptr);
        const glm::vec3 d = e->transform()->position() - island->GetPosition();
        EXPECT_LT(glm::length(glm::vec2(d.x, d.z)), island->m_itemFallSize) << "on its own island";
        EXPECT_FALSE(e->m_isPause);
    }
}

TEST_F(BeastsScenario, TheSwordKillsAWolfThatLeavesMeatAndTheRegistry) {
    // The sword model in the hand; the swings are what the attack button and auto-attack start.
    engine::GameObject* sword =
        GameUtility::CreateObject(ResourceManager::SwordPrefabPath(1), glm::vec3(0.0f));
    ASSERT_NE(sword, nullptr);
    body->EquipWeapon(sword);
    run.host.Step(3);

    EnemyAI* wolf = WolfBesideThePlayer(run, 1.8f);
    ASSERT_NE(wolf, nullptr);
    engine::Ref<EnemyAI> ref = wolf;
    auto meat = [hub = hub] {
        int n = 0;
        for (const auto& item : hub->m_itemManager->GetWorldItemList())
            if (item && item->m_item.GetItemType() == Item::TYPE_ITEM::MEAT) ++n;
        return n;
    };
    const int meatBefore = meat();
    // Keep the player fed so only the fight decides.
    hub->m_foodManager->m_stockNumFloat = 2.0f;
    bool died = false;
    float lowestBar = 1.0f;
    for (int i = 0; i < 400 && !died; ++i) {
        if (body->IsRunOrIdle() && !body->IsAttacking()) {
            body->TurnForNearEnemy(0.05f);
            body->AttackAnim(CharaBase::STATE_PLAYER::ATTACK_SWORD);
        }
        run.host.Step();
        died = !ref || ref->IsDeath();
        if (died) break;
        // The HP bar shows the wolf's own record.
        const float bar = ref->GetHpGageCtrl()->GetGageRate();
        EXPECT_NEAR(bar, ref->GetCharaBase()->GetCharaStatus()->GetHpPer(), 1e-5f);
        lowestBar = std::min(lowestBar, bar);
    }
    ASSERT_TRUE(died) << "three swings of power 4 end a day-one wolf";
    EXPECT_LT(lowestBar, 1.0f) << "the bar went down with the wounds";
    EXPECT_FALSE(body->m_isDeath);
    ASSERT_TRUE(run.host.RunUntil(
        [hub = hub, ref] {
            return !ref || hub->m_enemyManager->GetEnemyNum() == 0 ||
                   ref->GetCharaBase()->transform()->localScale().x == 0.0f;
        },
        100));
    run.host.StepSeconds(1.0f);
    EXPECT_FALSE(ref) << "removed and destroyed after its meat";
    EXPECT_EQ(meat(), meatBefore + 1) << "a wolf leaves one piece of meat";
}

TEST_F(BeastsScenario, APlayerWalksUpToAWolfWithASwordAndAutoAttackKillsIt) {
    ItemManager* items = hub->m_itemManager.Get();
    // A stone sword, carried and equipped through the items, as after the first craft.
    Item sword;
    sword.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_001);
    sword.m_level = 1;
    sword.SetPotential(Item::POTENTIAL_KEYS[Item::POS_POWER], 4);
    sword.SetPotential(Item::POTENTIAL_KEYS[Item::POS_STRONG], 20);
    items->EquipWeapon(*items->AddItemToHaveList(sword, false));
    run.host.Step(3);
    ASSERT_TRUE(body->IsEquipWeapon());
    hub->m_foodManager->m_stockNumFloat = 2.0f;

    // Out of the auto-attack reach: the player has to walk there.
    EnemyAI* wolf = WolfBesideThePlayer(run, 9.0f);
    ASSERT_NE(wolf, nullptr);
    engine::Ref<EnemyAI> ref = wolf;
    engine::Transform* player = hub->Player->transform();
    auto apart = [&] {
        const glm::vec3 d = ref->transform()->position() - player->position();
        return glm::length(glm::vec2(d.x, d.z));
    };
    ASSERT_GT(apart() * apart(), PlayerController::AUTO_ATTACK_SQR);
    const float hpAtStart = ref->GetCharaBase()->GetCharaStatus()->HP;

    // The stick pushed toward the wolf (north, world +z) until it is within reach, then let go.
    const glm::vec3 from = player->position();
    const glm::vec2 press(250.0f, 400.0f);
    run.PushStick(0, press, glm::vec2(0.0f, 160.0f));
    int frames = 0;
    for (; frames < 200 && ref && !ref->IsDeath() && apart() > 3.0f; ++frames) {
        const glm::vec3 d = ref->transform()->position() - player->position();
        const glm::vec2 dir = glm::normalize(glm::vec2(d.x, d.z));
        run.Move(0, press + 160.0f * dir);
        run.host.Step();
    }
    ASSERT_LT(frames, 200) << "never came within reach";
    EXPECT_GT(player->position().z - from.z, 1.0f) << "walked toward it";
    EXPECT_FALSE(body->IsAttacking()) << "no swing while walking";
    run.Release(0);

    // Standing still, the player swings at the wolf by itself until it falls.
    bool died = false;
    bool swung = false;
    for (int i = 0; i < 400 && !died; ++i) {
        run.host.Step();
        swung = swung || body->IsAttacking();
        died = !ref || ref->IsDeath();
    }
    ASSERT_TRUE(died) << "the wolf still has " << (ref ? ref->GetCharaBase()->GetCharaStatus()->HP : 0.0f)
                      << " of " << hpAtStart;
    EXPECT_TRUE(swung);
    EXPECT_FALSE(body->m_isDeath);
}

TEST_F(BeastsScenario, AWolfsBiteOnAnEmptyMeterEndsTheRunWithDamaged) {
    CharaStatus* status = body->GetCharaStatus();
    EnemyAI* wolf = WolfBesideThePlayer(run, 2.5f);
    ASSERT_NE(wolf, nullptr);

    // Bites tire the player; the one that lands on an empty meter is fatal. The meter is emptied
    // in the frame the wolf opens a bite after the first, so the bite, not hunger, ends the run.
    int bites = 0;
    float lastTrd = status->TRD;
    bool wasOpen = false;
    for (int i = 0; i < 900 && !body->m_isDeath; ++i) {
        const bool open = wolf->m_weapon->m_weaponCollider->enabled();
        if (status->TRD > lastTrd) ++bites;
        lastTrd = status->TRD;
        if (open && !wasOpen && !body->m_isMuteki && bites >= 1) {
            hub->m_foodManager->ClearFoodStock();
            status->STA = 0.0f;
        }
        wasOpen = open;
        run.host.Step();
    }
    ASSERT_TRUE(body->m_isDeath);
    EXPECT_GE(bites, 1) << "an earlier bite only tired the player";
    EXPECT_EQ(hub->m_deathReason, GameCommonManager::DEATH_REASON::DAMAGED);
    ASSERT_TRUE(run.host.RunUntil([hub = hub] { return hub->m_gameOverLayer->activeSelf(); }, 300));
    EXPECT_TRUE(hub->IsGameOver());
    EXPECT_EQ(hub->m_deathReason, GameCommonManager::DEATH_REASON::DAMAGED);
    EXPECT_EQ(hub->GetDeathReason(),
              GameCommonManager::DEATH_REASON_STR.at(GameCommonManager::DEATH_REASON::DAMAGED));
}

} // namespace
