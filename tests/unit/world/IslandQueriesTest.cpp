// Questions asked of the islands every frame: the nearest island to a point, inside the island,
// and the player's ring around an island's centre and its pedestal.
#include <gtest/gtest.h>

#include "game/items/SwordStone.h"
#include "unit/hub/MainSceneWorld.h"

namespace {

class IslandQueries : public ::testing::Test {
protected:
    // An island copy by hand, centred at _pos, appended to the created list.
    Island* Add(int _id, const glm::vec3& _pos, bool _withMark = true) {
        engine::GameObject* obj = w.host.scene().CreateGameObject("Island" + std::to_string(_id));
        obj->transform()->SetPosition(_pos);
        Island* island = obj->AddComponent<Island>();
        if (_withMark)
            island->m_centerMarkObj = w.host.scene().CreateGameObject("CenterMark", obj->transform());
        island->m_islandInfo = std::make_shared<IslandInfo>();
        island->m_islandInfo->m_isLandID = _id;
        island->m_innterDistance = 100.0f;
        w.islands->m_createIslandList.emplace_back(island);
        return island;
    }
    MainSceneWorld w{MainSceneWorld::Start::Title};
};

TEST_F(IslandQueries, NearestIslandFirstInCreationOrderWinsATie) {
    EXPECT_EQ(w.islands->SearchInIslandID(glm::vec3(0.0f)), -1) << "no island";
    Add(7, {0, 0, 0});
    Add(8, {-70, 0, 0});
    Add(12, {0, 0, 70});
    struct Case {
        glm::vec3 pos;
        int expected;
    };
    const Case cases[] = {
        {{1, 0, 1}, 7},
        {{-69, 0, 3}, 8},
        {{-35, 0, 0}, 7},    // halfway between 7 and 8: the earlier one
        {{0, 0, 35}, 7},     // halfway between 7 and 12
        {{-35, 0, 35}, 7},   // as far from all three
        {{-36, 0, 36}, 8},   // a little nearer 8 and 12: 8 came first
        {{0, 5, 69}, 12},    // height counts too
        {{500, 0, -500}, 7}, // far out at sea: still the nearest
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.islands->SearchInIslandID(c.pos), c.expected) << c.pos.x << "," << c.pos.y << "," << c.pos.z;
}

TEST_F(IslandQueries, DestroyedIslandsAreSkipped) {
    Island* a = Add(7, {0, 0, 0});
    Add(8, {-70, 0, 0});
    engine::Destroy(a->gameObject());
    w.host.Step();
    EXPECT_EQ(w.islands->SearchInIslandID(glm::vec3(0.0f)), 8);
    EXPECT_EQ(w.islands->GetIsland(7), nullptr);
}

TEST_F(IslandQueries, InsideTheIslandBySquaredDistance) {
    Island* island = Add(7, {10, 0, 10});
    EXPECT_TRUE(island->IsInLand({10, 0, 10}));
    EXPECT_TRUE(island->IsInLand({19.9f, 0, 10}));
    EXPECT_FALSE(island->IsInLand({20, 0, 10})) << "squared 100 is not below 100";
    EXPECT_TRUE(w.islands->IsInIsland(7, {15, 0, 10}));
    EXPECT_FALSE(w.islands->IsInIsland(9, {15, 0, 10})) << "no such island";
}

TEST_F(IslandQueries, PlayersRingAroundTheCentre) {
    Island* island = Add(7, {100, 0, -50});
    // Offsets whose squared lengths are exact: 49, 50, 149 and 150.
    struct Case {
        glm::vec3 offset;
        int ring;
    };
    const Case cases[] = {{{0, 0, 0}, 2},  {{7, 0, 0}, 2},  {{7, 0, 1}, 1},   {{0, 8, 6}, 1},
                          {{10, 0, 7}, 1}, {{11, 5, 2}, 0}, {{30, 0, 0}, 0}};
    for (const Case& c : cases) {
        w.PlacePlayer(island->GetPosition() + c.offset);
        const float d = glm::dot(c.offset, c.offset);
        EXPECT_EQ(island->IsNearCenterObject(), c.ring) << "squared distance " << d;
    }
    EXPECT_EQ(Add(8, {0, 0, 0}, false)->IsNearCenterObject(), 3) << "no centre mark";
}

TEST_F(IslandQueries, PlayersRingAroundThePedestal) {
    Island* island = Add(7, {0, 0, 0});
    EXPECT_EQ(island->IsNearSwordStone(), 3) << "no pedestal";
    engine::GameObject* stoneObj = w.host.scene().CreateGameObject("SwordStone", island->transform());
    stoneObj->transform()->SetPosition({5, 1, 5});
    engine::GameObject* rest = w.host.scene().CreateGameObject("SwordPos", stoneObj->transform());
    rest->transform()->SetLocalPosition({0, 0.5f, 0});
    SwordStone* stone = stoneObj->AddComponent<SwordStone>();
    stone->m_swordObj = rest;
    island->m_swordStone = stone;
    const glm::vec3 swordAt(5, 1.5f, 5);
    // Squared distances 19, 20, 99 and 100.
    const std::pair<glm::vec3, int> cases[] = {
        {{0, 0, 0}, 2}, {{3, 3, 1}, 2}, {{4, 0, 2}, 1}, {{7, 7, 1}, 1}, {{10, 0, 0}, 0}};
    for (const auto& [offset, ring] : cases) {
        w.PlacePlayer(swordAt + offset);
        EXPECT_EQ(island->IsNearSwordStone(), ring) << "squared distance " << glm::dot(offset, offset);
    }
}

} // namespace
