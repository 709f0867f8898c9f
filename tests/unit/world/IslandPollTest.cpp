// The island poll every 0.5 s on the player's island: the den and apple-island events in the ring
// around the centre, once per day, and never while the game is over, paused or in the boss fight.
#include <gtest/gtest.h>

#include "game/characters/CharaStatus.h"
#include "content/items/ItemTemplates.h"
#include "game/items/ItemPopManager.h"
#include "unit/world/IslandWorld.h"

namespace {
using Type = IslandInfo::IslandType;

// Each test builds its islands with IslandOf, moves the player with StandAt and steps frames with
// Poll, then reads m_isDoneSpecial from the island's record. LayOut is not called, so these
// islands have a centre mark but no ground or gates.
class IslandPoll : public ::testing::Test {
protected:
    IslandPoll() {
        w.hub->Player->AddComponent<CharaStatus>();
        w.body->SetStatus();
        content::RegisterItemTemplates();
        pop = w.hub->gameObject()->AddComponent<ItemPopManager>();
        w.hub->m_ItemPopManager = pop;
        pop->StartPop();
        w.StartRunAt(10);
    }

    // An island of that kind made by hand at _pos, with the player standing on it.
    Island* IslandOf(Type _type, int _id, const glm::vec3& _pos) {
        engine::GameObject* obj = w.world.host.scene().CreateGameObject("Island" + std::to_string(_id));
        obj->transform()->SetPosition(_pos);
        Island* island = obj->AddComponent<Island>();
        // Distances are taken from this mark. Without one, IsNearCenterObject returns 3 instead of
        // a ring.
        island->m_centerMarkObj = w.world.host.scene().CreateGameObject("CenterMark", obj->transform());
        island->m_islandInfo = std::make_shared<IslandInfo>();
        island->m_islandInfo->m_isLandID = _id;
        island->m_islandInfo->m_islandType = _type;
        w.islands->m_createIslandList.emplace_back(island);
        // The poll finds the player's island by this id, so the island made last is the one
        // polled. Earlier ones stay in the created list.
        w.body->GetCharaStatus()->IslandID = _id;
        return island;
    }

    // Offsets from the centre with exact squared lengths.
    static constexpr glm::vec3 kSqr49{7, 0, 0}, kSqr50{7, 0, 1}, kSqr149{10, 0, 7}, kSqr150{11, 5, 2};

    // Height counts in the distance: kSqr150 is 121 + 25 + 4, and without its y of 5 it would be
    // 125, inside the ring.
    void StandAt(Island* _island, const glm::vec3& _offset) { w.PlacePlayer(_island->GetPosition() + _offset); }
    // Frames of 0.1 s: the poll runs on the fifth.
    void Poll() { w.world.host.Step(5); }

    IslandWorld w;
    ItemPopManager* pop = nullptr;
};

TEST_F(IslandPoll, RingAroundTheCentreFiresTheEventOnce) {
    struct Case {
        glm::vec3 offset;
        bool fires;
    };
    // The lower bound is inclusive and the upper one exclusive. The squares are whole numbers, so
    // rounding cannot push a case across a bound.
    const Case cases[] = {{kSqr49, false}, {kSqr50, true}, {kSqr149, true}, {kSqr150, false}};
    int id = 0;
    for (const Case& c : cases) {
        // A fresh den for each case, 70 units further along: a reused one would carry the flag
        // over from the case before.
        Island* den = IslandOf(Type::MONSTER_HOUSE, id, glm::vec3(-70.0f * static_cast<float>(id), 0, 0));
        ++id;
        StandAt(den, c.offset);
        Poll();
        EXPECT_EQ(den->m_islandInfo->m_isDoneSpecial, c.fires) << "squared " << glm::dot(c.offset, c.offset);
    }
}

TEST_F(IslandPoll, DenEventOncePerDayEvenAfterLeaving) {
    Island* den = IslandOf(Type::MONSTER_HOUSE, 7, {0, 0, 0});
    StandAt(den, kSqr49);
    Poll();
    EXPECT_FALSE(den->m_islandInfo->m_isDoneSpecial) << "inside 50 the flag stays unset";
    StandAt(den, kSqr50);
    Poll();
    EXPECT_TRUE(den->m_islandInfo->m_isDoneSpecial);
    EXPECT_EQ(w.world.audio->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM8)) << "the den's music";
    // Two extra frames shift the count, so the next polls fall inside the Poll() calls rather than
    // on their last frame. Five frames still span one 0.5 s period.
    w.world.host.Step(2);

    // Away and back: the record keeps the flag, nothing fires again.
    w.world.audio->PlayBGM(AudioManager::ID_BGM::BGM2, 1.0f, 0.5f);
    // Squared 900, well outside the ring.
    StandAt(den, {30, 0, 0});
    Poll();
    StandAt(den, kSqr50);
    Poll();
    EXPECT_EQ(w.world.audio->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM2)) << "no second den event";
}

TEST_F(IslandPoll, AppleIslandDropsEightFruits) {
    Island* apple = IslandOf(Type::APPLE_LAND, 8, {0, 0, 0});
    StandAt(apple, kSqr50);
    Poll();
    ASSERT_TRUE(apple->m_islandInfo->m_isDoneSpecial);
    // Twenty frames for the drops to finish, since the fruits are expected to be complete and
    // ready to pick up below.
    w.world.host.StepSeconds(2.0f);
    const auto& fruits = pop->GetPopItemByIsland().at(8);
    ASSERT_EQ(fruits.size(), 8u);
    for (const auto& fruit : fruits) {
        ASSERT_TRUE(fruit);
        EXPECT_EQ(fruit->m_item.m_itemType, Item::TYPE_ITEM::FRUIT);
        EXPECT_EQ(fruit->m_item.m_islandID, 8);
        EXPECT_TRUE(fruit->m_item.m_canGet);
        EXPECT_EQ(fruit->m_item.m_rareItemIdx, -1) << "no potential roll";
    }
}

TEST_F(IslandPoll, OtherKindsAndHomeOnlySetTheFlag) {
    Island* beasts = IslandOf(Type::ANIMAL_ISLAND, 6, {0, 0, 0});
    StandAt(beasts, kSqr50);
    Poll();
    EXPECT_TRUE(beasts->m_islandInfo->m_isDoneSpecial) << "the flag is set for every kind";
    // This also holds when no island has an entry at all.
    for (const auto& [id, items] : pop->GetPopItemByIsland())
        EXPECT_TRUE(items.empty()) << id;

    Island* home = IslandOf(Type::HOME, 12, {-200, 0, 0});
    // Squared 50 is inside the ring, so only the island's kind can keep the flag unset.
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
    int id = 0;
    for (const Case& c : cases) {
        Island* den = IslandOf(Type::MONSTER_HOUSE, id, glm::vec3(-70.0f * static_cast<float>(id), 0, 0));
        ++id;
        StandAt(den, kSqr50);
        w.StartRunAt(10, c.scene);
        // Set after StartRunAt, so that starting the run cannot overwrite the state under test.
        w.hub->m_isGameOver = c.over;
        w.hub->m_isPause = c.paused;
        w.islands->m_cntTime = 0.0f;
        // Ten frames are 1 s, time for two polls if the count were running.
        w.world.host.Step(10);
        EXPECT_FALSE(den->m_islandInfo->m_isDoneSpecial) << c.what;
        EXPECT_FLOAT_EQ(w.islands->m_cntTime, 0.0f) << c.what << ": the count does not run on";
        // Cleared so that the next case builds its island and starts its run unpaused.
        w.hub->m_isPause = false;
    }
}

TEST_F(IslandPoll, NoIslandUnderThePlayerDoesNothing) {
    IslandOf(Type::MONSTER_HOUSE, 3, {0, 0, 0});
    w.body->GetCharaStatus()->IslandID = 9; // matches no island
    // Squared 50 from island 3, where its event would fire if the id matched.
    w.PlacePlayer(glm::vec3(7, 0, 1));
    Poll();
    EXPECT_FALSE(w.islands->GetIsland(3)->m_islandInfo->m_isDoneSpecial);
}

} // namespace
