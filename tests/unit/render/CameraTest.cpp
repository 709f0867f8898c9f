#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"cameras"};
    Camera* MakeCamera(const std::string& tag = "MainCamera") {
        GameObject* go = scene->CreateGameObject("Camera");
        go->tag = tag;
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, LeftHandedScreenMapping) {
    Camera* cam = MakeCamera();
    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 10});
    ExpectNear(centre, {375.0f, 667.0f, 10.0f});
    // +X is to the right and +Y is up on screen for a camera looking along +Z.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 375.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}).y, 667.0f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -10}).z, 0.0f); // behind

    // Yaw 90 faces +X: a point on +X is straight ahead, +Z is then to the left.
    cam->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(cam->WorldToScreenPoint({5, 0, 0}), {375.0f, 667.0f, 5.0f});
    EXPECT_LT(cam->WorldToScreenPoint({5, 0, 1}).x, 375.0f);

    // The top edge of the view sits at half the vertical field of view.
    cam->transform()->SetEulerAngles({0, 0, 0});
    const float top = std::tan(glm::radians(30.0f)) * 10.0f;
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 10}).y, 1334.0f, 0.05f);
}

TEST_F(CameraTest, WorldToScreenRoundTrip) {
    Camera* cam = MakeCamera();
    struct Case {
        bool ortho;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 world;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {1, 2, 8}},
        {false, {3, 20, -15}, {45, 30, 0}, {4, 1, 2}}, // the game camera looks down at the player
        {false, {-2, 5, 7}, {10, -120, 5}, {-9, 3, -1}},
        {true, {0, 10, 0}, {90, 0, 0}, {2, 0, 3}}, // straight down, orthographic
        {true, {1, 1, -5}, {0, 15, 0}, {-1, 2, 4}},
    };
    for (const Case& c : cases) {
        cam->orthographic = c.ortho;
        cam->transform()->SetPosition(c.position);
        cam->transform()->SetEulerAngles(c.euler);
        const glm::vec3 screen = cam->WorldToScreenPoint(c.world);
        EXPECT_GT(screen.z, 0.0f);
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world);

        // The picking ray through that screen point passes through the world point.
        const Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
        const float along = glm::dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world, 2e-3f);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    }
}

TEST_F(CameraTest, ShakeOffsetMovesTheView) {
    Camera* cam = MakeCamera();
    const glm::vec3 before = cam->WorldToScreenPoint({0, 0, 10});
    cam->shakeOffset = {0.5f, 0, 0};
    const glm::vec3 after = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_LT(after.x, before.x); // the camera moved right, so the point moves left
    ExpectNear(cam->renderPosition(), {0.5f, 0, 0});
    ExpectNear(cam->transform()->position(), {0, 0, 0});
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Untagged");
    Camera* title = MakeCamera();
    Camera* game = MakeCamera();
    EXPECT_EQ(Camera::main(), title);

    title->gameObject()->SetActive(false); // the title camera is switched off when play starts
    EXPECT_EQ(Camera::main(), game);
    game->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    game->SetEnabled(true);
    EXPECT_EQ(Camera::main(), game);

    EXPECT_EQ(Camera::allCameras().size(), 2u);
    other->depth = -1.0f;
    EXPECT_EQ(Camera::allCameras().front(), other);

    Destroy(game->gameObject());
    scene->EndOfFrame();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera* cam = MakeCamera();
    EXPECT_NEAR(cam->aspect(), 750.0f / 1334.0f, 1e-6f);
    Screen::SetResolution(1334, 750, false);
    EXPECT_NEAR(cam->aspect(), 1334.0f / 750.0f, 1e-6f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 4}), {667.0f, 375.0f, 4.0f});
}

} // namespace
