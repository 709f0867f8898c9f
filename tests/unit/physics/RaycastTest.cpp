/*
 * Fires rays, sphere casts and sphere overlaps at a small row of boxes and compares what they
 * report with distances worked out by hand. The row is built before each test, and tests add
 * triggers, hidden boxes or a sloped mesh to it as they need. No test steps the host, so each
 * query has to see the scene as the last setter left it. Layer masks and the trigger setting
 * decide which colliders count.
 */
#include "PhysicsFixture.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

class RaycastTest : public PhysicsFixture {
protected:
    // Three unit boxes on the +Z axis: two trees and a rock.
    void SetUp() override {
        // The name has to exist before a test calls GetMask("TREE"), since an unknown name adds no
        // bit to the mask. With unit boxes centred at 5, 10 and 15, the near faces are at z = 4.5,
        // 9.5 and 14.5.
        Layers::Set(8, "TREE");
        Tagged(Box("Tree1", {0, 0, 5}), "TREE_A", 8);
        Tagged(Box("Rock", {0, 0, 10}), "FIXED_OBJ", 0);
        Tagged(Box("Tree2", {0, 0, 15}), "TREE_B", 8);
    }
    static GameObject* Tagged(GameObject* obj, const char* tag, int layer) {
        obj->tag = tag;
        obj->layer = layer;
        return obj;
    }
    // Keeps the order of the hits, so comparing tags also checks that nearer colliders come first.
    static std::vector<std::string> Tags(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> tags;
        for (const RaycastHit& h : hits)
            tags.push_back(h.gameObject()->tag);
        return tags;
    }
};

TEST_F(RaycastTest, NearestHitAgainstEveryHitWithLayerMasks) {
    RaycastHit hit;
    // The distance is in world units whatever the direction's length: 4.5 here, where counting in
    // multiples of the given vector would make it 2.25.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit)) << "direction need not be unit length";
    EXPECT_EQ(hit.gameObject()->name, "Tree1");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());

    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        std::vector<std::string> tags;
    };
    // The short ray of 12 reaches the rock's face at 9.5 but not the second tree's at 14.5. A mask
    // of 0 selects no layer, so it gives an empty list.
    const Case cases[] = {
        {"all layers", 100, Physics::kDefaultRaycastLayers, {"TREE_A", "FIXED_OBJ", "TREE_B"}},
        {"trees only", 100, LayerMask::GetMask("TREE"), {"TREE_A", "TREE_B"}},
        {"default layer only", 100, LayerMask::GetMask("Default"), {"FIXED_OBJ"}},
        {"short ray", 12, Physics::kDefaultRaycastLayers, {"TREE_A", "FIXED_OBJ"}},
        {"no layer", 100, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask);
        EXPECT_EQ(Tags(hits), c.tags);
        EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.distance < b.distance;
        }));
    }
    // The mask skips the nearer tree instead of letting it block the ray.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask("Default")));
    EXPECT_EQ(hit.gameObject()->name, "Rock");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "ends before the first box";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "a zero direction hits nothing";
    // This ray starts beyond the last box, whose far face is at 15.5, and points away from it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 20}, {0, 0, 1}));
}

TEST_F(RaycastTest, TriggersAndIgnoreRaycastLayer) {
    // Along the ray the gate spans 1.5 to 2.5 and the hidden box 2.5 to 3.5, both in front of
    // Tree1 at 4.5. Which one is hit tells which filter was at work.
    GameObject* gate = Box("Gate", {0, 0, 2}, glm::vec3(1.0f), true);
    GameObject* hidden = Box("Hidden", {0, 0, 3});
    hidden->layer = Layers::kIgnoreRaycast;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), gate) << "rays hit triggers by default";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name, "Tree1") << "the Ignore Raycast layer is left out of the default mask";
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "Tree1");
    // An explicit Collide argument wins over the global flag, which is still off.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject(), gate);
    // With no explicit argument the flag applies again, leaving Hidden, Tree1, Rock and Tree2.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers).size(), 4u)
        << "all layers: the hidden box, not the trigger";
}

TEST_F(RaycastTest, RaySeesMovedEnabledAndDisabledCollidersWithoutAStep) {
    GameObject* tree = scene().Find("Tree1");
    tree->transform()->SetPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);

    // A child moves with its parent.
    GameObject* parent = scene().CreateGameObject("Island");
    // The boulder starts around the ray's origin; moving only its parent to z = 1 puts its near
    // face at 0.5.
    GameObject* rock = Box("Boulder", {0, 0, 0});
    rock->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 0, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), rock);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);

    // Two ways to leave the queries: switching off the collider alone, or deactivating the whole
    // object. The boulder stays off from here on, so the tree is nearest once it is active again.
    rock->GetComponent<BoxCollider>()->SetEnabled(false);
    tree->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "Rock");
    tree->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), tree);

    // Scale and shape changes count too.
    tree->transform()->SetLocalScale(glm::vec3(3.0f));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Scaled by 3, the box reaches 1.5 either side of z = 2.
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    // Size and scale multiply: 0.5 * 3 = 1.5 deep, so the near face is at 2 - 0.75 = 1.25.
    tree->GetComponent<BoxCollider>()->SetSize({1, 1, 0.5f});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.25f, 1e-4f);
}

TEST_F(RaycastTest, DownwardRayFindsTheGroundMesh) {
    GameObject* island = scene().CreateGameObject("Island");
    island->tag = "EARTH";
    island->transform()->SetPosition({100, 2, 0});
    // A ground that rises towards +X: y = 0.5 x over -10..10 (before the island's offset).
    island->AddComponent<MeshCollider>()->SetMesh({{-10, -5, -10}, {10, 5, -10}, {10, 5, 10}, {-10, -5, 10}},
                                                  {0, 2, 1, 0, 3, 2});
    auto* ball = scene().CreateGameObject("Ball");
    ball->transform()->SetPosition({104, 9, 0});
    ball->AddComponent<SphereCollider>(0.5f);

    // At world x = 104 the local x is 4, so the slope gives 2 and the island's offset lifts it to
    // 4. The upward normal of that slope is (-0.5, 1) made unit length: (-0.4472, 0.8944). The
    // ball's top at 9.5 is met first.
    const auto hits = Physics::RaycastAll({104, 20, 0}, {0, -1, 0}, 40);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject(), ball);
    EXPECT_EQ(hits[1].gameObject()->tag, "EARTH");
    EXPECT_NEAR(hits[1].point.y, 4.0f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.x, -0.4472f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.y, 0.8944f, 1e-3f);
    EXPECT_GE(hits[1].triangleIndex, 0);

    RaycastHit up;
    ASSERT_TRUE(Physics::Raycast({104, -20, 0}, {0, 1, 0}, up, 40)) << "ground is solid from below as well";
    EXPECT_NEAR(up.point.y, 4.0f, 1e-3f);
    EXPECT_GT(glm::dot(up.normal, glm::vec3(0, -1, 0)), 0.0f) << "the normal faces the ray";
}

TEST_F(RaycastTest, OverlapSphereAndSphereCast) {
    // The centre is 2.0 away from both Tree1's far face at 5.5 and the rock's near face at 9.5, so
    // a radius of 2.1 touches both and 1.9 neither.
    auto found = Physics::OverlapSphere({0, 0, 7.5f}, 2.1f);
    std::vector<std::string> names;
    for (Collider* c : found)
        names.push_back(c->gameObject()->name);
    // Sorted so that the check does not depend on the order in which overlaps are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Rock", "Tree1"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 2.1f, LayerMask::GetMask("TREE")).size(), 1u);

    RaycastHit hit;
    // The path runs 0.4 beside the box's side at x = 0.5, which is within the radius of 0.5.
    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, hit))
        << "a ray this far off the axis misses";
    EXPECT_EQ(hit.gameObject()->name, "Tree1");
    EXPECT_FALSE(Physics::Raycast({0.9f, 0, 0}, {0, 0, 1}));
}

} // namespace
} // namespace physics_test
