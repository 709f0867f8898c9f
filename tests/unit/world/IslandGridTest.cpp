// The grid's arithmetic: position words, world positions by the position rule, and the editor values
// of the main scene, which must put slot id + 5 toward world +z and slot id + 1 toward world -x.
#include <gtest/gtest.h>

#include <string>

#include "content/world/WorldTuning.h"
#include "game/world/IslandManager.h"

namespace {

TEST(IslandGrid, PositionWords) {
    const std::pair<int, const char*> cases[] = {{0, "1A"}, {4, "1E"}, {5, "2A"}, {7, "2C"},
                                                 {12, "3C"}, {20, "5A"}, {24, "5E"}};
    for (const auto& [id, word] : cases) EXPECT_EQ(IslandManager::CreatePosWord(id), word) << id;
}

TEST(IslandGrid, WorldPositionByTheRule) {
    struct Case {
        int id;
        int size;
        glm::vec2 origin, posOffset, sizeOffset;
        glm::vec3 expected;
    };
    const Case cases[] = {
        // The construction default: rows run toward -z, columns toward +x.
        {0, 100, {0, 0}, {0, 0}, {0, 0}, {0, 0, 0}},
        {7, 100, {0, 0}, {0, 0}, {0, 0}, {200, 0, -100}},
        {24, 100, {0, 0}, {0, 0}, {0, 0}, {400, 0, -400}},
        // Offsets: (size + size offset) x column + origin + position offset.
        {13, 100, {10, 20}, {1, 2}, {-5, 5}, {95 * 3 + 10 + 1, 0, 105 * -2 + 20 + 2}},
        // A negative pitch turns both axes round.
        {13, -70, {140, -140}, {0, 0}, {0, 0}, {-70, 0, 0}},
        {17, -70, {140, -140}, {0, 0}, {0, 0}, {0, 0, 70}},
        {12, -70, {140, -140}, {1.5f, -1}, {0, 0}, {1.5f, 0, -1}},
    };
    for (const Case& c : cases) {
        IslandManager manager;
        manager.ISLAND_SIZE = c.size;
        manager.ISLAND_POS_Y = 3;
        manager.OFFSET_ISLANDPOS = c.origin;
        const glm::vec3 p = manager.CalcIslandPos(c.id, c.posOffset, c.sizeOffset);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << "slot " << c.id;
        EXPECT_FLOAT_EQ(p.y, 3.0f) << "slot " << c.id;
        EXPECT_FLOAT_EQ(p.z, c.expected.z) << "slot " << c.id;
    }
}

// The gates dash toward +z for id + 5 and toward -x for id + 1: every template of the scene must
// give that, with a gap a 30-unit dash can cross.
TEST(IslandGrid, SceneValuesOrientTheGridForTheGates) {
    IslandManager manager;
    manager.ISLAND_SIZE = content::kIslandManagerTuning.islandSize;
    manager.OFFSET_ISLANDPOS = content::kIslandManagerTuning.offsetIslandPos;
    for (const auto& t : content::kIslandTemplates) {
        for (int id = 0; id < 25; ++id) {
            const glm::vec3 p = manager.CalcIslandPos(id, {0, 0}, t.sizeOffset);
            if (id + 5 < 25) {
                const glm::vec3 up = manager.CalcIslandPos(id + 5, {0, 0}, t.sizeOffset);
                EXPECT_GT(up.z, p.z) << t.path << " slot " << id;
                EXPECT_FLOAT_EQ(up.x, p.x) << t.path << " slot " << id;
            }
            if ((id + 1) % 5 != 0) {
                const glm::vec3 left = manager.CalcIslandPos(id + 1, {0, 0}, t.sizeOffset);
                EXPECT_LT(left.x, p.x) << t.path << " slot " << id;
                EXPECT_FLOAT_EQ(left.z, p.z) << t.path << " slot " << id;
            }
        }
        const float pitch = -(static_cast<float>(manager.ISLAND_SIZE) + t.sizeOffset.x);
        EXPECT_LT(pitch - 2.0f * t.radius * 1.2f, 30.0f) << t.path << ": the water between islands is too wide";
        EXPECT_GT(pitch - 2.0f * t.radius * 1.2f, 0.0f) << t.path << ": neighbouring islands overlap";
    }
    const auto& home = content::kIslandTemplates[content::kHomeTemplateIndex];
    const glm::vec3 homePos = manager.CalcIslandPos(IslandManager::HOME_ISLAND_ID, home.posOffset, home.sizeOffset);
    EXPECT_EQ(homePos, glm::vec3(0.0f)) << "home stands at the origin";
}

TEST(IslandGrid, SceneTemplatesAreTheModelTypes) {
    for (int i = 0; i < IslandManager::MODEL_TYPE_NUM; ++i)
        EXPECT_STREQ(content::kIslandTemplates[static_cast<size_t>(i)].path,
                     IslandManager::ISLAND_TEMPLATE_PATHS[static_cast<size_t>(i)]);
    EXPECT_STREQ(content::kIslandTemplates[content::kHomeTemplateIndex].path, IslandManager::HOME_TEMPLATE_PATH);
}

} // namespace
