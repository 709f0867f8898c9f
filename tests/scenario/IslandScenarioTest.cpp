// The day's islands on the real main scene: the layout the run start waits for, the islands'
// stand-ins where the rule puts them, and the home island kept for the next run.
#include <gtest/gtest.h>

#include <vector>

#include "MainSceneRun.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "game/core/util/GameUtility.h"
#include "game/items/SwordStone.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"
#include "game/world/WarpSystem.h"

namespace {

std::vector<int> CreatedIDs(const IslandManager& _islands) {
    std::vector<int> ids;
    for (const auto& ref : _islands.m_createIslandList)
        if (ref) ids.push_back(ref->m_islandInfo->m_isLandID);
    return ids;
}

bool IsLayout(const std::vector<int>& _ids) {
    for (const auto& slots : IslandManager::ISLAND_LAYOUTS)
        if (_ids == std::vector<int>(slots.begin(), slots.end())) return true;
    return false;
}

TEST(IslandScenario, RunStartLaysOutTheDayOnTheGrid) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    IslandManager* islands = hub->m_islandManager.Get();
    ASSERT_TRUE(islands);
    run.host.Step(2);
    hub->StartGame();
    ASSERT_TRUE(run.RunToStep(5));
    EXPECT_FALSE(islands->IsLoadedAllIsland()) << "the layout takes 0.3 s per island";
    ASSERT_TRUE(run.RunToStep(6));
    EXPECT_TRUE(islands->IsLoadedAllIsland());

    const std::vector<int> ids = CreatedIDs(*islands);
    EXPECT_TRUE(IsLayout(ids)) << "one of the five layouts, home first";
    Island* home = islands->GetIsland(12);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->GetPosition(), glm::vec3(0.0f)) << "home stands at the origin";
    EXPECT_EQ(hub->m_homeManager.Get(), home->gameObject()->Find("House_01")->GetComponent<HomeManager>());

    const int treeLayer = engine::Layers::Find("TREE");
    for (const auto& ref : islands->m_createIslandList) {
        Island* island = ref.Get();
        const int id = island->m_islandInfo->m_isLandID;
        SCOPED_TRACE("slot " + std::to_string(id));
        // Neighbours: id + 5 toward +z, id + 1 toward -x, as the gates dash.
        if (Island* up = islands->GetIsland(id + 5)) {
            EXPECT_GT(up->GetPosition().z, island->GetPosition().z + 50.0f);
        }
        Island* left = (id + 1) % 5 != 0 ? islands->GetIsland(id + 1) : nullptr;
        if (left) {
            EXPECT_LT(left->GetPosition().x, island->GetPosition().x - 50.0f);
        }
        // Ground tagged "EARTH" under the centre, and the centre counts as inside the island.
        const glm::vec3 c = island->GetPosition();
        EXPECT_NEAR(GameUtility::GetUptoDownPos(c, nullptr, -10.0f), c.y, 0.05f);
        EXPECT_TRUE(island->IsInLand(c + glm::vec3(5.0f, 0.0f, 0.0f)));
        EXPECT_FALSE(island->IsInLand(c + glm::vec3(30.0f, 0.0f, 0.0f)));
        EXPECT_EQ(islands->SearchInIslandID(c + glm::vec3(3.0f, 0.0f, -2.0f)), id);
        // Four gates that know their island.
        const auto gates = island->gameObject()->GetComponentsInChildren<WarpSystem>(true);
        EXPECT_EQ(gates.size(), 4u);
        for (WarpSystem* gate : gates)
            EXPECT_EQ(gate->m_islandID, id);
        // Trees on "TREE" drawn with the occluder shader.
        int trees = 0;
        for (auto* r : island->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->gameObject()->layer == treeLayer) {
                ++trees;
                EXPECT_EQ(r->sharedMaterial()->shaderName(), "Custom/DitherTransparent");
            }
        EXPECT_GT(trees, 3);
        // Item islands carry an empty pedestal standing on the ground.
        const bool item = island->m_islandInfo->m_islandType == IslandInfo::IslandType::ITEM_IDLAND;
        EXPECT_EQ(island->m_swordStone.Get() != nullptr, item);
        if (SwordStone* stone = island->m_swordStone.Get()) {
            EXPECT_NEAR(stone->transform()->position().y, c.y + 1.0f, 0.1f);
        }
    }

    // The player wakes on the home beach, on ground.
    const glm::vec3 player = hub->Player->transform()->position();
    EXPECT_EQ(islands->SearchInIslandID(player), 12);
    EXPECT_GT(GameUtility::GetUptoDownPos(player, hub->Player.Get(), -10.0f), -0.5f) << "above the sea line";
}

TEST(IslandScenario, NextRunKeepsTheHomeIsland) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    IslandManager* islands = hub->m_islandManager.Get();
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    engine::Ref<Island> home = islands->GetIsland(12);
    ASSERT_TRUE(home);
    std::vector<engine::Ref<Island>> firstDay(islands->m_createIslandList.begin() + 1,
                                              islands->m_createIslandList.end());

    hub->BackToTitle();
    run.host.Step();
    hub->StartGame();
    ASSERT_TRUE(run.RunToStep(4));
    const float layoutFrom = run.Now();
    ASSERT_TRUE(run.host.RunUntil([&] { return islands->IsLoadedAllIsland(); }, 400));
    EXPECT_EQ(islands->GetIsland(12), home.Get()) << "reused, not made again";
    EXPECT_EQ(islands->m_createIslandList.front().Get(), home.Get());
    EXPECT_TRUE(home->gameObject()->activeSelf());
    EXPECT_EQ(CreatedIDs(*islands).size(), 6u);
    for (const auto& ref : firstDay)
        EXPECT_FALSE(ref) << "the first run's other islands are gone";
    // Five creations of 0.3 s and two frames per pedestal: no wait for home.
    int itemIslands = 0;
    for (const auto& info : islands->m_createIslandInfoList)
        if (info->m_islandType == IslandInfo::IslandType::ITEM_IDLAND) ++itemIslands;
    const float expected = 5 * 0.3f + 2 * MainSceneRun::kFrame * static_cast<float>(itemIslands);
    EXPECT_NEAR(run.Now() - layoutFrom, expected, 0.11f);
}

} // namespace
