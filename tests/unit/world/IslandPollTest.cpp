// The island poll every 0.5 s on the player's island: the den and apple-island events in the ring
// around the centre, once per day, and never while the game is over, paused or in the boss fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "unit/hub/MainSceneWorld.h"

namespace {
using Type = IslandInfo::IslandType;

class IslandPoll : public ::testing::Test {
protected:
    IslandPoll() {
        w.StartRunAt(10);
        // The player stands exactly where a case puts it, on the island the case names: its body's
        // and controller's own loops (gravity, the island under it) are not what these cases are about.
        w.body->SetEnabled(false);
        w.controller->SetEnabled(false);
    }

    // The island of the day's layout in that slot made of that kind, with the player standing on it.
    Island* IslandOf(Type _type, int _id) {
        Island* island = w.ShapeIsland(_id, _type);
        w.status->IslandID = _id;
        return island;
    }
    // The slots of the day's layout but home, in creation order.
    std::vector<int> Others() const {
        std::vector<int> ids = w.CreatedIDs();
        ids.erase(std::remove(ids.begin(), ids.end(), IslandManager::HOME_ISLAND_ID), ids.end());
        return ids;
    }

    // Offsets from the centre with exact squared lengths.
    static constexpr glm::vec3 kSqr49{7, 0, 0}, kSqr50{7, 0, 1}, kSqr149{10, 0, 7}, kSqr150{11, 5, 2};

    void StandAt(Island* _island, const glm::vec3& _offset) { w.PlacePlayer(_island->GetPosition() + _offset); }
    // Frames of 0.1 s: the poll runs on the fifth.
    void Poll() { w.host.Step(5); }

    MainSceneWorld w;
    ItemPopManager* pop = w.pop;
};

TEST_F(IslandPoll, RingAroundTheCentreFiresTheEventOnce) {
    struct Case {
        glm::vec3 offset;
        bool fires;
    };
    const Case cases[] = {{kSqr49, false}, {kSqr50, true}, {kSqr149, true}, {kSqr150, false}};
    const std::vector<int> ids = Others();
    ASSERT_GE(ids.size(), std::size(cases));
    size_t next = 0;
    for (const Case& c : cases) {
        Island* den = IslandOf(Type::MONSTER_HOUSE, ids[next++]);
        StandAt(den, c.offset);
        Poll();
        EXPECT_EQ(den->m_islandInfo->m_isDoneSpecial, c.fires) << "squared " << glm::dot(c.offset, c.offset);
    }
}

TEST_F(IslandPoll, DenEventOncePerDayEvenAfterLeaving) {
    Island* den = IslandOf(Type::MONSTER_HOUSE, Others().at(0));
    StandAt(den, kSqr49);
    Poll();
    EXPECT_FALSE(den->m_islandInfo->m_isDoneSpecial) << "inside 50 the flag stays unset";
    StandAt(den, kSqr50);
    Poll();
    EXPECT_TRUE(den->m_islandInfo->m_isDoneSpecial);
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM8)) << "the den's music";
    w.host.Step(2);

    // Away and back: the record keeps the flag, nothing fires again.
    w.audio->PlayBGM(AudioManager::ID_BGM::BGM2, 1.0f, 0.5f);
    StandAt(den, {30, 0, 0});
    Poll();
    StandAt(den, kSqr50);
    Poll();
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM2)) << "no second den event";
}

TEST_F(IslandPoll, AppleIslandDropsEightFruits) {
    const int id = Others().at(1);
    Island* apple = IslandOf(Type::APPLE_LAND, id);
    StandAt(apple, kSqr50);
    Poll();
    ASSERT_TRUE(apple->m_islandInfo->m_isDoneSpecial);
    w.host.StepSeconds(2.0f);
    const auto& fruits = pop->GetPopItemByIsland().at(id);
    ASSERT_EQ(fruits.size(), 8u);
    for (const auto& fruit : fruits) {
        ASSERT_TRUE(fruit);
        EXPECT_EQ(fruit->m_item.m_itemType, Item::TYPE_ITEM::FRUIT);
        EXPECT_EQ(fruit->m_item.m_islandID, id);
        EXPECT_TRUE(fruit->m_item.m_canGet);
        EXPECT_EQ(fruit->m_item.m_rareItemIdx, -1) << "no potential roll";
    }
}

TEST_F(IslandPoll, OtherKindsAndHomeOnlySetTheFlag) {
    Island* beasts = IslandOf(Type::ANIMAL_ISLAND, Others().at(2));
    StandAt(beasts, kSqr50);
    Poll();
    EXPECT_TRUE(beasts->m_islandInfo->m_isDoneSpecial) << "the flag is set for every kind";
    for (const auto& [id, items] : pop->GetPopItemByIsland())
        EXPECT_TRUE(items.empty()) << id;

    Island* home = IslandOf(Type::HOME, IslandManager::HOME_ISLAND_ID);
    StandAt(home, kSqr50);
    Poll();
    EXPECT_FALSE(home->m_islandInfo->m_isDoneSpecial) << "never on home";
}

TEST_F(IslandPoll, RestsWhileOverPausedOrInTheBossFight) {
    struct Case {
        const char* what;
        bool over, paused;
        GameCommonManager::NOW_SCENE scene;
    };
    const Case cases[] = {
        {"game over", true, false, GameCommonManager::NOW_SCENE::GAME},
        {"paused", false, true, GameCommonManager::NOW_SCENE::GAME},
        {"boss fight", false, false, GameCommonManager::NOW_SCENE::BOSS},
    };
    const std::vector<int> ids = Others();
    ASSERT_GE(ids.size(), std::size(cases));
    size_t next = 0;
    for (const Case& c : cases) {
        Island* den = IslandOf(Type::MONSTER_HOUSE, ids[next++]);
        StandAt(den, kSqr50);
        w.StartRunAt(10, c.scene);
        w.hub->m_isGameOver = c.over;
        w.hub->m_isPause = c.paused;
        w.islands->m_cntTime = 0.0f;
        w.host.Step(10);
        EXPECT_FALSE(den->m_islandInfo->m_isDoneSpecial) << c.what;
        EXPECT_FLOAT_EQ(w.islands->m_cntTime, 0.0f) << c.what << ": the count does not run on";
        w.hub->m_isPause = false;
    }
}

TEST_F(IslandPoll, NoIslandUnderThePlayerDoesNothing) {
    const int id = Others().at(0);
    Island* den = IslandOf(Type::MONSTER_HOUSE, id);
    w.body->GetCharaStatus()->IslandID = 9; // matches no island
    StandAt(den, kSqr50);
    Poll();
    EXPECT_FALSE(w.islands->GetIsland(id)->m_islandInfo->m_isDoneSpecial);
}

} // namespace
