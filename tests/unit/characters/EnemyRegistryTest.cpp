// The registry and the spawner: the initial population by island, counts per island, removal,
// the nearest enemy, clearing, and a population that outlives the islands it was filling.
#include <gtest/gtest.h>

#include "BeastWorld.h"
#include "engine/core/Random.h"

namespace {
using T = EnemyAI::TYPE_ENEMY;
using Type = IslandInfo::IslandType;

TEST(EnemyPopulation, FillsOnlyAnimalIslandsButHomeOneAFrame) {
    BeastWorld w;
    Island* home = w.AddIsland(12, Type::ANIMAL_ISLAND, glm::vec3(0.0f), 4);
    Island* items = w.AddIsland(11, Type::ITEM_IDLAND, glm::vec3(-100.0f, 0.0f, 0.0f), 4);
    Island* a = w.AddIsland(7, Type::ANIMAL_ISLAND, glm::vec3(0.0f, 0.0f, -100.0f), 3);
    Island* b = w.AddIsland(17, Type::ANIMAL_ISLAND, glm::vec3(0.0f, 0.0f, 100.0f), 2);
    // A fixed seed makes the kinds and places drawn the same on every run.
    engine::Random::Seed(3);
    // The routine runs up to its first wait inside this call, which is why one animal is there
    // before any step.
    engine::RoutineHandle fill = w.pop->StartCoroutine(w.pop->PopAllEnemyCol(true));
    EXPECT_EQ(w.enemies->GetEnemyNum(), 1) << "the first animal at once";
    w.world.host.Step();
    EXPECT_EQ(w.enemies->GetEnemyNum(), 2) << "then one per frame";
    // Three of the five animals are still to come; the steps beyond those let the routine run to
    // its end.
    w.world.host.Step(6);
    EXPECT_FALSE(fill.IsRunning());
    // The two animal islands take 3 and 2. The home and item islands have room for 4 each but must
    // stay at 0.
    EXPECT_EQ(w.enemies->GetEnemyNum(), 5);
    EXPECT_EQ(home->m_islandInfo->m_nowEnemyNum, 0);
    EXPECT_EQ(items->m_islandInfo->m_nowEnemyNum, 0);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 3);
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 2);
    int onA = 0;
    for (const auto& e : w.enemies->GetEnemyList()) {
        ASSERT_TRUE(e);
        // The flag passed to the routine asks for animals that are created paused.
        EXPECT_TRUE(e->m_isPause) << "a new day's animals wait for the game to resume";
        const T kind = e->m_enemyType;
        EXPECT_TRUE(kind == T::WOLF || kind == T::COW) << "level 0: wolves and cows";
        if (e->GetIslandID() == 7) {
            ++onA;
            const glm::vec3 p = e->transform()->position();
            EXPECT_LE(std::abs(p.x - 0.0f), 10.0f);
            // The island's centre is at z -100, so adding 100 gives the offset from it. Animals
            // may lie up to 10 from the centre on each axis.
            EXPECT_LE(std::abs(p.z + 100.0f), 10.0f);
        }
    }
    // Counting by the animals' own island numbers confirms that they agree with the counter kept
    // on the island.
    EXPECT_EQ(onA, 3);
}

TEST(EnemyPopulation, CopesWithIslandsClearedWhileItRuns) {
    BeastWorld w;
    Island* a = w.AddIsland(7, Type::ANIMAL_ISLAND, glm::vec3(0.0f, 0.0f, -100.0f), 4);
    Island* b = w.AddIsland(17, Type::ANIMAL_ISLAND, glm::vec3(0.0f, 0.0f, 100.0f), 4);
    engine::RoutineHandle fill = w.pop->StartCoroutine(w.pop->PopAllEnemyCol(false));
    w.world.host.Step();
    // The destruction takes effect at the end of a frame, so the routine still sees the island
    // once more. After this only the other island may be looked at through its pointer.
    engine::Destroy(a->gameObject());
    w.world.host.Step(10);
    EXPECT_FALSE(fill.IsRunning());
    // The island goes at the end of that frame, after its third animal; then the other island fills.
    EXPECT_EQ(w.enemies->GetEnemyNum(), 3 + 4);
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 4);
}

TEST(EnemyPopulation, AnimalAtAGivenPositionKeepsTheIslandItWasGiven) {
    BeastWorld w;
    Island* a = w.AddIsland(7, Type::ANIMAL_ISLAND, glm::vec3(0.0f, 0.0f, -100.0f));
    w.AddIsland(17, Type::ANIMAL_ISLAND, glm::vec3(0.0f, 0.0f, 100.0f));
    // The position given is the centre of island 17, yet the number must come from the island
    // passed in and not from the place.
    EnemyAI* e = w.pop->PopEnemyByRand(a, false, glm::vec3(0.0f, 0.0f, 100.0f));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetIslandID(), 7);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0) << "the caller counts";

    // Here no island is passed, so the place decides: z 90 is 10 from island 17 and 190 from
    // island 7.
    engine::GameObject* boss = w.pop->PopEnemyByPos(T::TREX, glm::vec3(0.0f, 0.0f, 90.0f));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<EnemyAI>()->GetIslandID(), 17) << "by the nearest island";
    // The animal starts at scale zero and grows, so its size right after the call is not its final
    // one.
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, 0.0f);
    w.world.host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, 1.0f) << "grown to the template's scale";
}

TEST(EnemyRegistry, RemovalCountsDownOnceAndNeverBelowZero) {
    BeastWorld w;
    Island* a = w.AddIsland(7, Type::ANIMAL_ISLAND, glm::vec3(0.0f));
    EnemyAI* e1 = w.Spawn(T::WOLF, glm::vec3(1.0f, 0.0f, 0.0f));
    EnemyAI* e2 = w.Spawn(T::WOLF, glm::vec3(2.0f, 0.0f, 0.0f));
    EnemyAI* lost = w.Spawn(T::COW, glm::vec3(3.0f, 0.0f, 0.0f));
    e1->GetCharaBase()->GetCharaStatus()->IslandID = 7;
    e2->GetCharaBase()->GetCharaStatus()->IslandID = 7;
    // No island has this number, so the removal finds no counter to lower and has to manage
    // without one.
    lost->GetCharaBase()->GetCharaStatus()->IslandID = 99;
    // Set one lower than the two wolves on the island, so that the second removal would bring it
    // to -1 without the lower bound.
    a->m_islandInfo->m_nowEnemyNum = 1;

    w.enemies->DelEnemy(e1);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0);
    // The second call for the same wolf finds it already out of the registry. The pointer is still
    // good, because no frame has passed and the body is destroyed later.
    w.enemies->DelEnemy(e1);
    w.enemies->DelEnemy(e2);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0) << "no island's count goes below 0";
    w.enemies->DelEnemy(lost);
    EXPECT_EQ(w.enemies->GetEnemyNum(), 0) << "a beast whose island is gone still leaves the registry";
    // Taken after the removal and before the body goes, to see that a beast without an island is
    // destroyed as well.
    engine::Ref<engine::GameObject> obj = lost->gameObject();
    w.world.host.StepSeconds(0.6f);
    EXPECT_FALSE(obj);
}

TEST(EnemyRegistry, NearestLivingEnemyOnThePlayersIslandFirstWinsATie) {
    BeastWorld w;
    EnemyAI* far = w.Spawn(T::WOLF, glm::vec3(0.0f, 0.0f, 8.0f));
    EnemyAI* tieA = w.Spawn(T::WOLF, glm::vec3(4.0f, 0.0f, 0.0f));
    EnemyAI* tieB = w.Spawn(T::WOLF, glm::vec3(-4.0f, 0.0f, 0.0f));
    EnemyAI* other = w.Spawn(T::WOLF, glm::vec3(1.0f, 0.0f, 0.0f));
    // This wolf is the closest at distance 1 but on another island, so the result would be wrong
    // if the island were ignored.
    other->GetCharaBase()->GetCharaStatus()->IslandID = w.status->IslandID + 1;
    float sqr = 0.0f;
    // Both tied wolves are at distance 4, a squared distance of 16, and the one spawned first is
    // expected. The far wolf has 64.
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), tieA);
    EXPECT_FLOAT_EQ(sqr, 16.0f);
    // Setting the flag by hand leaves the beast in the registry, so the search itself has to pass
    // over the dead.
    tieA->GetCharaBase()->m_isDeath = true;
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), tieB);
    tieB->GetCharaBase()->m_isDeath = true;
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), far);
    far->GetCharaBase()->m_isDeath = true;
    EXPECT_EQ(w.enemies->GetMostNearEnemy(glm::vec3(0.0f), sqr), nullptr);
    // With nobody found the squared distance is left at the largest float, so a caller comparing
    // it with a range gets "too far".
    EXPECT_FLOAT_EQ(sqr, 3.4028235e38f);
}

TEST(EnemyRegistry, ClearingAndKeepingIslands) {
    BeastWorld w;
    Island* a = w.AddIsland(7, Type::ANIMAL_ISLAND, glm::vec3(0.0f), 4);
    Island* b = w.AddIsland(8, Type::ANIMAL_ISLAND, glm::vec3(100.0f, 0.0f, 0.0f), 4);
    // The counters are set by hand to match the wolves spawned below, two on island 7 and one on
    // island 8.
    a->m_islandInfo->m_nowEnemyNum = 2;
    b->m_islandInfo->m_nowEnemyNum = 1;
    for (int id : {7, 7, 8}) w.Spawn(T::WOLF, glm::vec3(0.0f))->GetCharaBase()->GetCharaStatus()->IslandID = id;
    // The list names the islands to keep: the two wolves on 7 go and their counter falls to 0,
    // while 8 is left as it was.
    w.enemies->DeleteAnotherIslandEnemy({8});
    EXPECT_EQ(w.enemies->GetEnemyNum(), 1);
    EXPECT_EQ(a->m_islandInfo->m_nowEnemyNum, 0);
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 1);

    engine::GameObject* cat = w.world.host.scene().CreateGameObject("Cat");
    engine::Ref<engine::GameObject> catRef = cat;
    // Animals that are not enemies have a list of their own, and clearing must empty that one too
    // and destroy what it held.
    w.enemies->m_noneEnemyAnimlList.emplace_back(cat);
    w.enemies->ClearAllEnemy();
    EXPECT_EQ(w.enemies->GetEnemyNum(), 0);
    EXPECT_TRUE(w.enemies->m_noneEnemyAnimlList.empty());
    EXPECT_EQ(b->m_islandInfo->m_nowEnemyNum, 0);
    // The lists are empty at once, but the cat's object is checked after a step, when its
    // destruction has been carried out.
    w.world.host.Step();
    EXPECT_FALSE(catRef);
}

} // namespace
