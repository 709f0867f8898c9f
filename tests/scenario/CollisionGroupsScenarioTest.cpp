// Collision groups on the real main scene: a beast's triggers never meet the island's ground (nothing
// reads that touch, and it was the dearest test of every frame), while everything the rules read
// still meets: the player, other beasts, trees, and dropped items still settle on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "MainSceneRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/FoodManager.h"
#include "game/core/util/GameUtility.h"
#include "game/items/ItemManager.h"
#include "game/items/WorldItem.h"
#include "game/world/IslandManager.h"

namespace {

// The tags of what a beast's triggers touched.
struct TouchLog : engine::Component {
    std::set<std::string> tags;
    void OnTriggerEnter(engine::Collider* _other) override { tags.insert(_other->gameObject()->tag); }
    void OnTriggerStay(engine::Collider* _other) override { tags.insert(_other->gameObject()->tag); }
};

struct CollisionGroupsScenario : ::testing::Test {
    void SetUp() override {
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        run.host.StepSeconds(1.0f);
    }
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
};

TEST_F(CollisionGroupsScenario, OnlyBeastsAndTheGroundIgnoreEachOther) {
    const int enemy = engine::Layers::Find("ENEMY");
    const int earth = engine::Layers::Find("EARTH");
    const int tree = engine::Layers::Find("TREE");
    ASSERT_GE(enemy, 0);
    ASSERT_GE(earth, 0);
    ASSERT_GE(tree, 0);
    const struct {
        const char* name;
        int a, b;
        bool ignored;
    } cases[] = {
        {.name = "beast and ground", .a = enemy, .b = earth, .ignored = true},
        {.name = "beast and beast", .a = enemy, .b = enemy, .ignored = false},
        {.name = "beast and player or sword", .a = enemy, .b = engine::Layers::kDefault, .ignored = false},
        {.name = "beast and tree", .a = enemy, .b = tree, .ignored = false},
        {.name = "ground and dropped item", .a = earth, .b = engine::Layers::kDefault, .ignored = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(c.a, c.b), c.ignored);
    }

    // Every island's ground and every beast (body and bite) carry their layers.
    int grounds = 0;
    for (const auto& island : hub->m_islandManager->m_createIslandList) {
        ASSERT_TRUE(island);
        engine::Transform* ground = island->transform()->Find("Ground");
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->gameObject()->layer, earth);
        ++grounds;
    }
    EXPECT_GT(grounds, 1);
    ASSERT_GT(hub->m_enemyManager->GetEnemyNum(), 0);
    for (const auto& beast : hub->m_enemyManager->GetEnemyList()) {
        ASSERT_TRUE(beast);
        EXPECT_EQ(beast->gameObject()->layer, enemy);
        engine::Transform* bite = beast->transform()->Find("EnemyWeapon");
        ASSERT_NE(bite, nullptr);
        EXPECT_EQ(bite->gameObject()->layer, enemy);
    }
}

TEST_F(CollisionGroupsScenario, ABeastBesideThePlayerTouchesThePlayerAndNeverTheGround) {
    hub->m_foodManager->m_stockNumFloat = 2.0f;
    // It stands on the ground beside the player and bites: its body and its bite are both open.
    engine::Transform* player = hub->Player->transform();
    engine::GameObject* wolf = hub->m_enemyPopManager->PopEnemyByPos(
        EnemyAI::TYPE_ENEMY::WOLF, player->position() + glm::vec3(0, 0, 1.5f));
    ASSERT_NE(wolf, nullptr);
    auto* log = wolf->AddComponent<TouchLog>();
    run.host.StepSeconds(4.0f);
    EXPECT_TRUE(log->tags.count("PLAYER")) << "the body still meets the player";
    EXPECT_FALSE(log->tags.count("EARTH")) << "neither the body nor the bite is tested against the ground";
}

TEST_F(CollisionGroupsScenario, DroppedItemsStillSettleOnTheGround) {
    int settled = 0;
    for (const auto& item : hub->m_itemManager->GetWorldItemList()) {
        if (!item) continue;
        const glm::vec3 at = item->transform()->position();
        const float ground = GameUtility::GetUptoDownPos(at, item->gameObject(), -100.0f);
        ASSERT_GT(ground, -100.0f) << "ground under " << item->gameObject()->name;
        EXPECT_NEAR(at.y, ground, 0.3f) << item->gameObject()->name << " rests on the ground";
        ++settled;
    }
    EXPECT_GT(settled, 0);
}

} // namespace
