/*
 * Checks the queries that work on single colliders: how far two overlap and which way out, the
 * closest point on a shape, and its bounds. Some take a pose as arguments and must ignore where
 * the object stands, while others read the object's own transform. Scale comes from the transform
 * in either case. Tables hold the expected values, and ExpectVec compares them component by
 * component.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

class ShapeQueryTest : public PhysicsFixture {};

glm::quat Yaw(float degrees) {
    return Transform::EulerToQuat({0, degrees, 0});
}

// A failure is reported at these lines and not at the caller's, so the table loops name their case
// with SCOPED_TRACE.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ShapeQueryTest, PenetrationBetweenTwoBoxes) {
    // Both objects sit far away: only the poses passed in count, and each keeps its own scale.
    BoxCollider* a = Box("A", {50, 0, 0})->GetComponent<BoxCollider>();
    GameObject* bObj = Box("B", {-50, 0, 0}, {2, 1, 1});
    BoxCollider* b = bObj->GetComponent<BoxCollider>();

    // B is placed at the origin, and direction is the way A has to move to get out of it.
    struct Case {
        const char* name;
        glm::vec3 posA;
        glm::quat rotB;
        glm::vec3 scaleB;
        bool overlaps;
        glm::vec3 direction;
        float distance;
    };
    // Along x the half sizes add up to 0.5 + 1 = 1.5, so A at 1.3 is 0.2 deep and at 1.6 is clear.
    // A quarter turn lays B's long side along z, with the same sum. At scale 3 B's half height is
    // 1.5, so 0.5 + 1.5 - 1.8 = 0.2.
    const Case cases[] = {
        {"along x", {1.3f, 0, 0}, Yaw(0), glm::vec3(1), true, {1, 0, 0}, 0.2f},
        {"from below", {0, -0.9f, 0}, Yaw(0), glm::vec3(1), true, {0, -1, 0}, 0.1f},
        {"B turned a quarter", {0, 0, 1.3f}, Yaw(90), glm::vec3(1), true, {0, 0, 1}, 0.2f},
        {"B scaled up", {0, 1.8f, 0}, Yaw(0), glm::vec3(3), true, {0, 1, 0}, 0.2f},
        {"apart", {1.6f, 0, 0}, Yaw(0), glm::vec3(1), false, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bObj->transform()->SetLocalScale(c.scaleB);
        // Starting from 9 shows that a miss writes zeros instead of leaving the outputs untouched.
        glm::vec3 dir(9.0f);
        float dist = 9.0f;
        EXPECT_EQ(
            Physics::ComputePenetration(a, c.posA, glm::quat(1, 0, 0, 0), b, {0, 0, 0}, c.rotB, dir, dist),
            c.overlaps);
        ExpectVec(dir, c.direction);
        EXPECT_NEAR(dist, c.distance, 1e-3f);
        // The extra 1e-3 takes A just past touching. The shifted position is worked out before the
        // call, so dir and dist can be outputs of it too.
        if (c.overlaps) {
            // Moving A by the answer separates them.
            EXPECT_FALSE(Physics::ComputePenetration(a, c.posA + dir * (dist + 1e-3f), glm::quat(1, 0, 0, 0),
                                                     b, {0, 0, 0}, c.rotB, dir, dist));
        }
    }
}

TEST_F(ShapeQueryTest, PenetrationOfASphereIntoTheGroundMesh) {
    GameObject* ground = scene().CreateGameObject("Ground");
    auto* mesh = ground->AddComponent<MeshCollider>();
    mesh->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    GameObject* ball = scene().CreateGameObject("Ball");
    auto* sphere = ball->AddComponent<SphereCollider>(0.5f);
    glm::vec3 dir;
    float dist;
    // The centre is 0.3 above the plane and the radius 0.5, leaving 0.2 to push upwards.
    ASSERT_TRUE(Physics::ComputePenetration(sphere, {1, 0.3f, 2}, glm::quat(1, 0, 0, 0), mesh, {0, 0, 0},
                                            glm::quat(1, 0, 0, 0), dir, dist));
    ExpectVec(dir, {0, 1, 0});
    EXPECT_NEAR(dist, 0.2f, 1e-3f);
}

TEST_F(ShapeQueryTest, ClosestPointsAndBounds) {
    GameObject* boxObj = Box("Box", {10, 0, 0}, {2, 2, 4});
    boxObj->transform()->SetRotation(Yaw(90)); // local +Z (4 long) now runs along world +X
    const BoxCollider* box = boxObj->GetComponent<BoxCollider>();
    struct Case {
        const char* name;
        glm::vec3 point;
        glm::vec3 closest;
    };
    // Turned, the box covers x from 8 to 12, and y and z from -1 to 1. A point inside comes back
    // unchanged instead of being moved to the surface.
    const Case cases[] = {
        {"beyond the long end", {20, 0, 0}, {12, 0, 0}},
        {"above a corner", {15, 5, 5}, {12, 1, 1}},
        {"inside stays put", {10.5f, 0.2f, -0.3f}, {10.5f, 0.2f, -0.3f}},
        {"beside the short side", {10, 0, -3}, {10, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVec(box->ClosestPoint(c.point), c.closest);
    }
    const Bounds b = box->bounds();
    ExpectVec(b.center, {10, 0, 0});
    ExpectVec(b.extents, {2, 1, 1});

    // The rotated box's bounds are wider than the box; the bounds' closest point uses them.
    boxObj->transform()->SetRotation(Yaw(45));
    // At 45 degrees the half sizes 2 and 1 both count on each flat axis: (2 + 1) * 0.7071 =
    // 2.1213.
    ExpectVec(box->bounds().extents, {2.1213f, 1, 2.1213f});
    ExpectVec(box->ClosestPointOnBounds({20, 0, 20}), {12.1213f, 0, 2.1213f});
    // The given pose replaces the object's own, turn included, so the near face is at 5 - 1 = 4.
    ExpectVec(Physics::ClosestPoint({0, 0, 0}, box, {5, 0, 0}, glm::quat(1, 0, 0, 0)), {4, 0, 0});

    GameObject* pill = scene().CreateGameObject("Pill");
    pill->transform()->SetPosition({0, 10, 0});
    pill->transform()->SetLocalScale({1, 2, 1});
    const auto* capsule = pill->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1);
    ExpectVec(capsule->ClosestPoint({0, 20, 0}), {0, 12, 0}); // height scales with Y: 4 long
    // The capsule runs from y = 8 to 12, and this height meets its straight side. The radius stays
    // 0.5 because only Y is scaled.
    ExpectVec(capsule->ClosestPoint({3, 10.5f, 0}), {0.5f, 10.5f, 0});
    ExpectVec(capsule->bounds().extents, {0.5f, 2, 0.5f});

    GameObject* ballObj = scene().CreateGameObject("Ball");
    // The local centre (0, 1, 0) lands at y = 3, and the radius becomes 0.5 * 3 = 1.5.
    ballObj->transform()->SetLocalScale({1, 3, 1});
    const auto* sphere = ballObj->AddComponent<SphereCollider>(0.5f, glm::vec3(0, 1, 0));
    // The centre scales; the largest axis sets the radius.
    ExpectVec(sphere->ClosestPoint({0, 3, 10}), {0, 3, 1.5f});
}

} // namespace
} // namespace physics_test
