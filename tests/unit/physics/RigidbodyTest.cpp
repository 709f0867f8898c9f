/*
 * Drops, pushes and wakes rigid bodies over many real frames and checks where they end up and
 * whether they sleep. The helpers build a ground from many triangles and an item whose half height
 * is 0.25 in either shape, so one expected rest height serves both. Table tests replace the
 * fixture's host for each case, which gives every case an empty scene. Heights are compared within
 * a small tolerance, but a sleeping body has to stay exactly where it is.
 */
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    GameObject* MeshGround(const glm::vec3& position) {
        GameObject* ground = scene().CreateGameObject("Ground");
        ground->tag = "EARTH";
        ground->transform()->SetPosition(position);
        // A 20 x 20 grid of quads: many thin triangles, as an island's ground is made of.
        std::vector<glm::vec3> v;
        std::vector<uint32_t> idx;
        const int n = 20;
        for (int z = 0; z <= n; ++z)
            for (int x = 0; x <= n; ++x)
                v.push_back({x - n / 2.0f, 0.0f, z - n / 2.0f});
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                // Vertices lie in rows of n + 1, so i + n + 1 is the same column one row on. The
                // first quad gives 0, 21, 1 and 1, 21, 22, both wound to face up. The grid has 441
                // vertices and 800 triangles.
                const uint32_t i = static_cast<uint32_t>(z * (n + 1) + x);
                idx.insert(idx.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
            }
        ground->AddComponent<MeshCollider>()->SetMesh(v, idx);
        return ground;
    }
    // The 0.5 box and the ball of radius 0.25 both come to rest with their centre 0.25 above the
    // ground.
    GameObject* DroppedItem(const glm::vec3& position, bool sphere) {
        GameObject* item = scene().CreateGameObject("Item");
        item->transform()->SetPosition(position);
        if (sphere)
            item->AddComponent<SphereCollider>(0.25f);
        else
            item->AddComponent<BoxCollider>(glm::vec3(0.5f));
        Body(item, false, true);
        return item;
    }
};

TEST_F(RigidbodyTest, DroppedItemsLandAndStopOnStaticGround) {
    struct Case {
        const char* name;
        bool meshGround;
        bool sphere;
        float frameTime;
    };
    const Case cases[] = {
        {"box on a box", false, false, 1.0f / 30.0f},
        {"box on the ground mesh", true, false, 1.0f / 30.0f},
        {"ball on the ground mesh", true, true, 1.0f / 30.0f},
        {"box on the ground mesh, one-second frames", true, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first destroys the old host before the new one is built; the assignment alone
        // would have both alive at once.
        host.reset();
        host = std::make_unique<HeadlessHost>("PhysicsUnit", c.frameTime);
        if (c.meshGround)
            MeshGround({0, 1, 0});
        else
            Box("Ground", {0, 0.5f, 0}, {20, 1, 20}); // top face at y = 1
        GameObject* item = DroppedItem({0.3f, 6, 0.7f}, c.sphere);
        Rigidbody* body = item->GetComponent<Rigidbody>();
        body->SetVelocity({1, 0, 0.5f}); // thrown a little sideways

        // A one-second frame is too coarse to look at the item halfway down, so that case only
        // checks the landing. It also checks that a long frame does not carry the item through the
        // thin ground.
        if (c.frameTime < 0.5f) {
            host->StepSeconds(0.5f);
            EXPECT_GT(item->transform()->position().y, 1.5f) << "still falling after half a second";
        }
        host->StepSeconds(4.0f);
        const glm::vec3 rest = item->transform()->position();
        EXPECT_NEAR(rest.y, 1.25f, 2e-3f) << "resting on the ground, half its size above it";
        EXPECT_TRUE(body->IsSleeping());
        EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
        // The item began at x = 0.3 with a push of 1 along x.
        EXPECT_GT(rest.x, 0.5f) << "it slid a little before friction stopped it";
        host->StepSeconds(2.0f);
        // Compared exactly, since a sleeping body must not creep at all.
        EXPECT_EQ(item->transform()->position(), rest);
    }
}

TEST_F(RigidbodyTest, OnlyFreeNonKinematicBodiesWithGravityFall) {
    struct Case {
        const char* name;
        bool kinematic, gravity, freezeY, triggerGround;
        bool falls;
        float restY; // when it does not fall through
    };
    // Each row changes one thing from the free case. That one lands on the ground's top at 1 plus
    // the item's half size of 0.25, while the held ones keep their start height of 5.
    const Case cases[] = {
        {"free", false, true, false, false, true, 1.25f},
        {"kinematic", true, true, false, false, false, 5.0f},
        {"no gravity", false, false, false, false, false, 5.0f},
        {"frozen height", false, true, true, false, false, 5.0f},
        {"trigger ground does not hold it", false, true, false, true, true, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reset();
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.05f);
        Box("Ground", {0, 0.5f, 0}, {20, 1, 20}, c.triggerGround);
        GameObject* item = Box("Item", {0, 5, 0}, glm::vec3(0.5f));
        Rigidbody* body = Body(item, c.kinematic, c.gravity);
        if (c.freezeY) body->SetConstraints(RigidbodyConstraints::FreezePositionY);
        host->StepSeconds(3.0f);
        const float y = item->transform()->position().y;
        // A negative restY is a marker for falling through, not a height to compare with.
        if (c.restY < 0)
            EXPECT_LT(y, 0.0f);
        else
            EXPECT_NEAR(y, c.restY, 2e-3f);
    }
}

TEST_F(RigidbodyTest, SleepingBodyWakesWhenItsGroundGoesOrCodeMovesIt) {
    GameObject* ground = Box("Ground", {0, 0.5f, 0}, {20, 1, 20});
    GameObject* item = DroppedItem({0, 3, 0}, false);
    Rigidbody* body = item->GetComponent<Rigidbody>();
    host->StepSeconds(3.0f);
    ASSERT_TRUE(body->IsSleeping());

    item->transform()->SetPosition({2, 4, 0});
    // The move is noticed during the step, so the body is checked only after one has run. The new
    // place is still above the 20 wide ground, and the item lands and sleeps again.
    host->Step();
    EXPECT_FALSE(body->IsSleeping()) << "moved by code";
    host->StepSeconds(3.0f);
    EXPECT_NEAR(item->transform()->position().y, 1.25f, 2e-3f);
    ASSERT_TRUE(body->IsSleeping());

    body->SetVelocity(glm::vec3(0.0f)); // zeroing a resting body's velocity keeps it asleep
    EXPECT_TRUE(body->IsSleeping());

    // Nothing about the item itself changes here; losing its support has to be enough to wake it.
    Destroy(ground);
    host->StepSeconds(1.0f);
    EXPECT_LT(item->transform()->position().y, 0.0f) << "nothing under it any more";
}

// The body sits below a parent and has a further collider on its own child. Both colliders must
// belong to that one body, and the physics result must reach the child's transform, not the
// island's.
TEST_F(RigidbodyTest, BodyOnAChildObjectMovesTheChildAndCarriesItsColliders) {
    GameObject* island = scene().CreateGameObject("Island");
    island->transform()->SetPosition({10, 0, 0});
    MeshGround({10, 0, 0})->transform()->SetParent(island->transform());
    GameObject* item = DroppedItem({10, 2, 0}, true);
    item->transform()->SetParent(island->transform());
    GameObject* mark = scene().CreateGameObject("Mark", item->transform());
    // As a trigger the mark gives no support, and the ball of 0.25 still sets the rest height.
    mark->AddComponent<SphereCollider>(0.1f, glm::vec3(0, 0, 0))->SetIsTrigger(true);
    host->StepSeconds(3.0f);
    EXPECT_NEAR(item->transform()->position().y, 0.25f, 2e-3f);
    // The island is at height 0, so the local and world heights agree.
    EXPECT_NEAR(item->transform()->localPosition().y, 0.25f, 2e-3f);
    EXPECT_EQ(item->GetComponent<Rigidbody>()->colliders().size(), 2u);
    EXPECT_EQ(mark->GetComponent<SphereCollider>()->attachedRigidbody(), item->GetComponent<Rigidbody>());
}

TEST_F(RigidbodyTest, BadValuesAreRefused) {
    Rigidbody* body = Body(Box("Item", {0, 0, 0}), false);
    // The refused mass leaves the default of 1 in place.
    body->SetMass(-2.0f);
    EXPECT_EQ(body->mass(), 1.0f);
    body->SetMass(3.0f);
    // An impulse changes the velocity at once, without a step, by force over mass: 6 / 3 = 2.
    body->AddForce({0, 6, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), glm::vec3(0, 2, 0));
}

} // namespace
} // namespace physics_test
