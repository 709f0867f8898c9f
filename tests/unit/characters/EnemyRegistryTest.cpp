// The registry and the spawner: the initial population by island, counts per island, removal,
// the nearest enemy, clearing, and a population that outlives the islands it was filling.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;
using Type = IslandInfo::IslandType;

// Only islands 7 and 17 may fill, giving 3 + 2 = 5 animals. Island 12 has the animal type but is
// home, and island 11 has the item type.
TEST(EnemyPopulation, FillsOnlyAnimalIslandsButHomeOneAFrame) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* home = w.ShapeIsland(12, Type::ANIMAL_ISLAND, 4);
    Island* items = w.ShapeIsland(11, Type::ITEM_IDLAND, 4);
    Island* a = w.ShapeIsland(7, Type::ANIMAL_ISLAND, 3);
    Island* b = w.ShapeIsland(17, Type::ANIMAL_ISLAND, 2);
    // Keeps the other islands out of the fill, so that the totals below depend on these four
    // alone.
    w.EmptyIslandsBut({12, 11, 7, 17});
    ASSERT_TRUE(home && items && a && b);
    const glm::vec3 centreA = a->GetPosition();
    // A fixed seed makes the random kinds and places repeat from run to run.
    engine::Random::Seed(3);
    // The routine runs up to its first wait inside StartCoroutine, which is why one animal exists
    // before any frame has passed.
    engine::RoutineHandle fill = w.enemyPop->StartCoroutine(w.enemyPop->PopAllEnemyCol(true));
    EXPECT_EQ(w.enemies->GetEnemyNum(), 1) << "the first animal at once";
    w.host.Step();
    EXPECT_EQ(w.enemies->GetEnemyNum(), 2) << "then one per frame";
    // Three more frames bring the count from 2 to 5, and the rest let the routine reach its end.
    w.host.Step(6);
    EXPECT_FALSE(fill.IsRunning());
    EXPECT_EQ(w.enemies->GetEnemyNum(), 5);
    EXPECT_EQ(home->m_islandInfo->m_nowEnemyNum, 0);
    EXPECT_EQ(items->m_islandInfo->m_nowEnemyNum, 0);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 3);
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 2);
    int onA = 0;
    for (const auto& e : w.enemies->GetEnemyList()) {
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->m_isPause) << "a new day's animals wait for the game to resume";
        const T kind = e->m_enemyType;
        EXPECT_TRUE(kind == T::WOLF || kind == T::COW) << "level 0: wolves and cows";
        if (e->GetIslandID() == 7) {
            ++onA;
            const glm::vec3 p = e->transform()->position();
            // Within half the island's fall size of its centre.
            EXPECT_LE(std::abs(p.x - centreA.x), a->m_itemFallSize * 0.5f);
            // Each axis is checked by itself, so the allowed area is a square: a fall size of 8
            // permits up to 4 on x and 4 on z.
            EXPECT_LE(std::abs(p.z - centreA.z), a->m_itemFallSize * 0.5f);
        }
    }
    // Counts the animals that carry the island's ID, so the island's own counter is confirmed by
    // real animals.
    EXPECT_EQ(onA, 3);
}

TEST(EnemyPopulation, CopesWithIslandsClearedWhileItRuns) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* a = w.ShapeIsland(7, Type::ANIMAL_ISLAND, 4);
    Island* b = w.ShapeIsland(17, Type::ANIMAL_ISLAND, 4);
    w.EmptyIslandsBut({7, 17});
    ASSERT_TRUE(a && b);
    engine::RoutineHandle fill = w.enemyPop->StartCoroutine(w.enemyPop->PopAllEnemyCol(false));
    w.host.Step();
    // Destroy takes effect at the end of a frame. One animal came with the start and one with the
    // step above, and a third still appears in the next frame before the island goes.
    engine::Destroy(a->gameObject());
    w.host.Step(10);
    EXPECT_FALSE(fill.IsRunning());
    // The island goes at the end of that frame, after its third animal; then the other island fills.
    EXPECT_EQ(w.enemies->GetEnemyNum(), 3 + 4);
    // Only b is read from here on, since a points to an island that has been destroyed.
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 4);
}

TEST(EnemyPopulation, AnimalAtAGivenPositionKeepsTheIslandItWasGiven) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* a = w.ShapeIsland(7, Type::ANIMAL_ISLAND);
    Island* b = w.ShapeIsland(17, Type::ANIMAL_ISLAND);
    ASSERT_TRUE(a && b);
    // The island passed is a but the position is the centre of b, so an ID taken from the place
    // would read 17 and fail.
    EnemyAI* e = w.enemyPop->PopEnemyByRand(a, false, b->GetPosition());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetIslandID(), 7);
    // PopAllEnemyCol raises the count itself, as the fill test shows. Code that calls
    // PopEnemyByRand directly has to do it on its own.
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0) << "the caller counts";

    // This call takes no island, so the ID has to come from the position, 10 units from the centre
    // of b. The object starts at scale 0 and grows, so its size is not final on return.
    engine::GameObject* boss =
        w.enemyPop->PopEnemyByPos(T::TREX, b->GetPosition() + glm::vec3(0.0f, 0.0f, 10.0f));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<EnemyAI>()->GetIslandID(), 17) << "by the nearest island";
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, 0.0f);
    w.host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, 1.0f) << "grown to the template's scale";
}

TEST(EnemyRegistry, RemovalCountsDownOnceAndNeverBelowZero) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* a = w.ShapeIsland(7, Type::ANIMAL_ISLAND);
    ASSERT_TRUE(a);
    EnemyAI* e1 = w.Spawn(T::WOLF, glm::vec3(1.0f, 0.0f, 0.0f));
    EnemyAI* e2 = w.Spawn(T::WOLF, glm::vec3(2.0f, 0.0f, 0.0f));
    EnemyAI* lost = w.Spawn(T::COW, glm::vec3(3.0f, 0.0f, 0.0f));
    e1->GetCharaBase()->GetCharaStatus()->IslandID = 7;
    e2->GetCharaBase()->GetCharaStatus()->IslandID = 7;
    lost->GetCharaBase()->GetCharaStatus()->IslandID = 99;
    // Deliberately one less than the two wolves on the island. The first removal takes it from 1
    // to 0, and the second would reach -1 without a floor.
    a->m_islandInfo->m_nowEnemyNum = 1;

    w.enemies->DelEnemy(e1);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0);
    // Removing the same wolf again must change nothing. The pointer is still usable because
    // DelEnemy does not destroy the object at once.
    w.enemies->DelEnemy(e1);
    w.enemies->DelEnemy(e2);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0) << "no island's count goes below 0";
    // No island made here has ID 99, so the removal must work without a count to lower.
    w.enemies->DelEnemy(lost);
    EXPECT_EQ(w.enemies->GetEnemyNum(), 0) << "a beast whose island is gone still leaves the registry";
    // Taken after the removal, while the object still exists, to see it disappear within 0.6 s.
    engine::Ref<engine::GameObject> obj = lost->gameObject();
    w.host.StepSeconds(0.6f);
    EXPECT_FALSE(obj);
}

TEST(EnemyRegistry, NearestLivingEnemyOnThePlayersIslandFirstWinsATie) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    EnemyAI* far = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 8.0f));
    EnemyAI* tieA = w.Spawn(T::WOLF, glm::vec3(4.0f, 0.0f, 0.0f));
    EnemyAI* tieB = w.Spawn(T::WOLF, glm::vec3(-4.0f, 0.0f, 0.0f));
    EnemyAI* other = w.Spawn(T::WOLF, glm::vec3(1.0f, 0.0f, 0.0f));
    // At distance 1 this wolf would beat all the others, so it can only lose through its island
    // ID.
    other->GetCharaBase()->GetCharaStatus()->IslandID = w.status->IslandID + 1;
    float sqr = 0.0f;
    // The out value is the squared distance: both tied wolves are 4 away and give 16, the far one
    // would give 64. tieA wins because it was spawned first.
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), tieA);
    EXPECT_FLOAT_EQ(sqr, 16.0f);
    // Marking the winners dead one at a time reveals the next candidate: tieB, then far, then
    // none.
    tieA->GetCharaBase()->m_isDeath = true;
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), tieB);
    tieB->GetCharaBase()->m_isDeath = true;
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), far);
    far->GetCharaBase()->m_isDeath = true;
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), nullptr);
    // With no candidate the distance is the largest float, so a caller comparing distances finds
    // nothing nearer.
    EXPECT_FLOAT_EQ(sqr, 3.4028235e38f);
}

TEST(EnemyRegistry, ClearingAndKeepingIslands) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    Island* a = w.ShapeIsland(7, Type::ANIMAL_ISLAND, 4);
    Island* b = w.ShapeIsland(8, Type::ANIMAL_ISLAND, 4);
    ASSERT_TRUE(a && b);
    // Set by hand to match the wolves made below, two on island 7 and one on island 8.
    a->m_islandInfo->m_nowEnemyNum = 2;
    b->m_islandInfo->m_nowEnemyNum = 1;
    for (int id : {7, 7, 8}) w.Spawn(T::WOLF, glm::vec3(0.0f))->GetCharaBase()->GetCharaStatus()->IslandID = id;
    // The list names the islands to keep, not those to clear: both wolves of island 7 go and the
    // one on island 8 stays.
    w.enemies->DeleteAnotherIslandEnemy({8});
    EXPECT_EQ(w.enemies->GetEnemyNum(), 1);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0);
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 1);

    engine::GameObject* cat = w.host.scene().CreateGameObject("Cat");
    engine::Ref<engine::GameObject> catRef = cat;
    // Animals that are not enemies have a list of their own. ClearAllEnemy must empty it and
    // destroy its objects as well.
    w.enemies->m_noneEnemyAnimlList.emplace_back(cat);
    w.enemies->ClearAllEnemy();
    EXPECT_EQ(w.enemies->GetEnemyNum(), 0);
    EXPECT_TRUE(w.enemies->m_noneEnemyAnimlList.empty());
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 0);
    // Destruction waits for the end of the frame, so a step is needed before the Ref can turn
    // false.
    w.host.Step();
    EXPECT_FALSE(catRef);
}

} // namespace
