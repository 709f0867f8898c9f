// Static colliders are only looked at when they, a parent or their layer change; the exact overlap
// tests for spheres and boxes agree with the general one at the touching distance.
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/SphereCollider.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class StaticSceneryTest : public PhysicsFixture {};

TEST_F(StaticSceneryTest, RaysSeeStaticCollidersMovedThroughTheirParentOrGivenAnotherLayer) {
    GameObject* island = scene().CreateGameObject("Island");
    GameObject* tree = scene().CreateGameObject("Tree", island->transform());
    tree->transform()->SetLocalPosition({0, 0, 10});
    tree->AddComponent<BoxCollider>(glm::vec3(1.0f));
    host->Step();
    const glm::vec3 origin(0, 0, 0), forward(0, 0, 1);
    const int user = 1 << Layers::kFirstUserLayer;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, forward, hit, 50.0f));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    island->transform()->SetPosition({0, 0, 5}); // the parent moves, the tree never did itself
    host->Step();
    ASSERT_TRUE(Physics::Raycast(origin, forward, hit, 50.0f));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);

    EXPECT_FALSE(Physics::Raycast(origin, forward, hit, 50.0f, user));
    tree->layer = Layers::kFirstUserLayer; // no move at all, only another layer
    EXPECT_TRUE(Physics::Raycast(origin, forward, hit, 50.0f, user)) << "seen before the next step";
    host->Step();
    EXPECT_TRUE(Physics::Raycast(origin, forward, hit, 50.0f, user));
    EXPECT_FALSE(Physics::Raycast(origin, forward, hit, 50.0f, 1 << Layers::kDefault));
}

// One trigger against a kinematic body at a gap just inside or just outside the touching distance,
// for each pair the closed-form tests cover, straight and turned.
TEST_F(StaticSceneryTest, SphereAndBoxPairsOverlapExactlyAtTouching) {
    struct Case {
        const char* name;
        bool sphereA, sphereB;
        float gap;    // between the surfaces along x
        float turnB;  // degrees about y for B (boxes only)
        bool overlap;
    };
    const Case cases[] = {
        {"spheres touching", true, true, 0.0f, 0, true},
        {"spheres apart", true, true, 0.01f, 0, false},
        {"sphere on a box face", true, false, 0.0f, 0, true},
        {"sphere off a box face", true, false, 0.01f, 0, false},
        {"box faces touching", false, false, 0.0f, 0, true},
        {"box faces apart", false, false, 0.01f, 0, false},
        {"turned box corner reaching in", false, false, 0.2f, 45, true},
        {"turned box corner short", false, false, 0.5f, 45, false},
        {"box face on a sphere", false, true, 0.0f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.1f);
        GameObject* a = scene().CreateGameObject("A");
        if (c.sphereA)
            a->AddComponent<SphereCollider>(0.5f)->SetIsTrigger(true);
        else
            a->AddComponent<BoxCollider>(glm::vec3(1.0f))->SetIsTrigger(true);
        GameObject* b = scene().CreateGameObject("B");
        b->transform()->SetPosition({1.0f + c.gap, 0, 0});
        b->transform()->SetRotation(glm::angleAxis(glm::radians(c.turnB), glm::vec3(0, 1, 0)));
        if (c.sphereB)
            b->AddComponent<SphereCollider>(0.5f);
        else
            b->AddComponent<BoxCollider>(glm::vec3(1.0f));
        Body(b, true);
        Listen(a);
        const Log got = Frame();
        EXPECT_EQ(!got.empty(), c.overlap);
    }
}

} // namespace
} // namespace physics_test
