/*
 * Checks how layer names turn into indices and bit masks, and how the table of layer pairs that
 * ignore each other behaves. Both live in global state, so the fixture captures log lines on the
 * way in and puts the sink, the layers and the physics settings back on the way out. Bad input is
 * judged by its return value and by how many lines reached the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

struct LayersTest : ::testing::Test {
    std::vector<std::string> lines;
    void SetUp() override {
        Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds this fixture's address, so it has to go before the fixture does.
    void TearDown() override {
        Log::SetSink(nullptr);
        Layers::ResetToDefaults();
        Physics::ResetSettings();
    }
};

TEST_F(LayersTest, NamesMasksAndTheirBadInputs) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("TREE"), -1);
    EXPECT_TRUE(Layers::Set(8, "TREE"));
    EXPECT_TRUE(Layers::Set(31, "LAST"));
    EXPECT_EQ(LayerMask::NameToLayer("TREE"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "TREE");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    EXPECT_EQ(LayerMask::GetMask("TREE"), 1 << 8);
    // Bit 31 is the sign bit of an int, so the expected value is shifted as unsigned and then
    // cast.
    EXPECT_EQ(LayerMask::GetMask("TREE", std::string("Water"), "LAST"),
              (1 << 8) | (1 << 4) | static_cast<int>(1u << 31));
    // None of the lookups above logs, not even those that missed with -1 or an empty name.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(LayerMask::GetMask("TREE", "ROCK"), 1 << 8);
    EXPECT_EQ(lines.size(), 1u) << "an unknown name is reported";

    lines.clear();
    EXPECT_FALSE(Layers::Set(32, "X"));
    EXPECT_FALSE(Layers::Set(-1, "X"));
    EXPECT_FALSE(Layers::Set(9, "TREE")) << "one name, one layer";
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(LayerMask::NameToLayer("X"), -1);
    EXPECT_TRUE(Layers::Set(8, "TREE")) << "renaming a layer to its own name is fine";
}

TEST_F(LayersTest, CollisionMatrixIsSymmetric) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 9));
    Physics::IgnoreLayerCollision(3, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 3));
    EXPECT_EQ(Physics::LayerCollisionMask(3) & (1 << 9), 0);
    EXPECT_EQ(Physics::LayerCollisionMask(9) & (1 << 3), 0);
    // Ignoring the pair 3 and 9 leaves layer 9 colliding with itself.
    EXPECT_NE(Physics::LayerCollisionMask(9) & (1 << 9), 0);
    Physics::IgnoreLayerCollision(9, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 9));
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
