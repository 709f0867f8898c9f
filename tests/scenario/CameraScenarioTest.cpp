// The game camera on the real main scene: it follows the player with its offset, and shakes show on
// top of the follow.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/characters/CameraCtrl.h"
#include "game/core/util/GameUtility.h"

namespace {

TEST(CameraScenario, TheCameraFollowsThePlayerWithItsOffsetAndShakesOnTop) {
    MainSceneRun run;
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    CameraCtrl* follow = run.hub->GetMainCameraCtrl();
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->_target.Get(), run.hub->Player.Get());
    engine::Camera* cam = run.hub->GetMainCamera();
    engine::Transform* player = run.hub->Player->transform();

    run.host.StepSeconds(3.0f);
    EXPECT_NEAR(glm::distance(cam->transform()->position(), player->position() + follow->_offset), 0.0f,
                0.05f);

    // The player is carried away (and snaps to the ground there); the camera catches up and keeps it
    // in view meanwhile.
    const glm::vec3 to = player->position() + glm::vec3(8.0f, 0.0f, 6.0f);
    player->SetPosition(to);
    for (int i = 0; i < 60; ++i) {
        run.host.Step();
        const glm::vec3 v = cam->WorldToViewportPoint(player->position());
        EXPECT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f) << i;
    }
    EXPECT_NEAR(glm::distance(cam->transform()->position(), player->position() + follow->_offset), 0.0f,
                0.05f);

    GameUtility::ShakeCamera(0.5f, 0.6f);
    float maxShake = 0.0f;
    for (int i = 0; i < 8; ++i) {
        run.host.Step();
        EXPECT_NEAR(glm::distance(cam->transform()->position(), player->position() + follow->_offset), 0.0f,
                    0.05f);
        maxShake = std::max(maxShake, glm::length(cam->shakeOffset));
    }
    EXPECT_GT(maxShake, 0.1f);
    run.host.StepSeconds(0.5f);
    EXPECT_NEAR(glm::length(cam->shakeOffset), 0.0f, 1e-4f);
}

// The hub fades the "TREE" objects between the real camera and the player and restores them once
// the player has moved on.
TEST(CameraScenario, ATreeBetweenTheCameraAndThePlayerFadesUntilThePlayerMovesOn) {
    MainSceneRun run;
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    engine::Transform* player = run.hub->Player->transform();
    const int treeLayer = engine::Layers::Find("TREE");
    engine::GameObject* tree = nullptr;
    for (engine::Renderer* r : run.host.scene().FindObjectsOfType<engine::Renderer>())
        if (r->gameObject()->layer == treeLayer &&
            (!tree || glm::distance(r->transform()->position(), player->position()) <
                          glm::distance(tree->transform()->position(), player->position())))
            tree = r->gameObject();
    ASSERT_TRUE(tree) << "the home island has trees";
    auto* renderer = tree->GetComponent<engine::Renderer>();
    const auto own = renderer->sharedMaterial();

    // Two units behind the tree as the camera looks: the view ray passes through its trunk.
    const glm::vec3 base = tree->transform()->position();
    player->SetPosition(base + glm::vec3(0.0f, 0.0f, 2.0f));
    run.host.StepSeconds(2.5f);
    EXPECT_TRUE(run.hub->IsTransObject(tree));
    EXPECT_EQ(renderer->sharedMaterial(), run.hub->m_transMat);
    EXPECT_EQ(renderer->sharedMaterial()->shaderName(), "Custom/DitherTransparent");

    player->SetPosition(base + glm::vec3(20.0f, 0.0f, 0.0f));
    run.host.StepSeconds(2.5f);
    EXPECT_FALSE(run.hub->IsTransObject(tree));
    EXPECT_EQ(renderer->sharedMaterial(), own);
}

} // namespace
