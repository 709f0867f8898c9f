// The camera's follow, smoothing, drift, the up-and-down move and shakes on top of the follow.
#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/CameraCtrl.h"
#include "game/core/util/GameUtility.h"

namespace {

// Twelve up and fourteen back. StartScene puts it in the follow component, and the tests add it to
// the target's position to get the expected camera position.
const glm::vec3 kOffset(0.0f, 12.0f, -14.0f);

// The host owns the scene, and the three raw pointers lead into it, so they hold good only between
// StartScene and TearDown. A test that loops over cases runs that pair once per case to get a
// fresh camera each time.
struct CameraCtrlTest : ::testing::Test {
    std::unique_ptr<engine::HeadlessHost> host;
    engine::Camera* camera = nullptr;
    CameraCtrl* follow = nullptr;
    engine::GameObject* target = nullptr;

    void StartScene(float _frame, bool _smooth, bool _withTarget = true) {
        // The scene builder below captures nothing; a static local can be read there without a
        // capture. It must be set before the host is made, because the builder runs with whatever
        // value it holds then.
        static bool s_withTarget;
        s_withTarget = _withTarget;
        engine::SceneManager::Register(
            "CameraTestScene",
            [](engine::Scene& s) {
                s.Build([&s]() -> engine::GameObject* {
                    engine::GameObject* cam = s.CreateGameObject("Main Camera");
                    cam->tag = "MainCamera";
                    cam->AddComponent<engine::Camera>();
                    // The height of 3 is what the up-and-down test later expects to find in
                    // defaultPosY.
                    cam->transform()->SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
                    auto* ctrl = cam->AddComponent<CameraCtrl>();
                    engine::GameObject* t = s.CreateGameObject("Target");
                    // Without a target the "Target" object still exists and is merely not
                    // assigned, so the fixture's target pointer stays usable and a test can move
                    // the object to show that the camera ignores it.
                    if (s_withTarget) ctrl->_target = t;
                    return cam;
                });
            },
            false);
        // _frame is the length of one step in seconds, which lets the tests compare frame rates.
        host = std::make_unique<engine::HeadlessHost>("CameraTestScene", _frame);
        camera = host->Find("Main Camera")->GetComponent<engine::Camera>();
        follow = camera->GetComponent<CameraCtrl>();
        target = host->Find("Target");
        // Set once the scene is built, so these values replace the ones the component came with.
        follow->_offset = kOffset;
        follow->_is_smooth = _smooth;
    }
    // Loops call this by hand and the framework calls it again at the end; resetting an already
    // empty pointer does nothing.
    void TearDown() override { host.reset(); }
    glm::vec3 Pos() const { return camera->transform()->position(); }
};

TEST_F(CameraCtrlTest, WithoutSmoothingTheCameraSitsAtTheTargetPlusTheOffset) {
    StartScene(1.0f / 30.0f, false);
    for (glm::vec3 at : {glm::vec3(5.0f, 0.0f, 2.0f), glm::vec3(-40.0f, 1.0f, 33.0f)}) {
        target->transform()->SetPosition(at);
        host->Step();
        // One step must cover the whole jump: the camera goes from (5, 12, -12) straight to (-40,
        // 13, 19).
        EXPECT_NEAR(glm::distance(Pos(), at + kOffset), 0.0f, 1e-4f);
    }
}

TEST_F(CameraCtrlTest, SmoothingCoversFourTimesTheFrameTimeOfTheRemainingDistance) {
    struct Case {
        float frame;
        float share;
    };
    // The share is four times the frame: 4/60 = 0.0667 and 4/30 = 0.1333.
    for (const Case& c : {Case{1.0f / 60.0f, 0.0667f}, Case{1.0f / 30.0f, 0.1333f}}) {
        SCOPED_TRACE(c.frame);
        StartScene(c.frame, true);
        host->Step();
        target->transform()->SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
        const glm::vec3 goal = target->transform()->position() + kOffset;
        for (int i = 0; i < 5; ++i) {
            const float before = glm::distance(Pos(), goal);
            host->Step();
            // The share is taken of what is left at each step, not of the first distance. At 1/30
            // s a gap of 10 shrinks to 8.667, then to 7.511, so the ratio stays the same while the
            // steps get smaller.
            EXPECT_NEAR(1.0f - glm::distance(Pos(), goal) / before, c.share, 1e-3f);
        }
        // The gap shrinks geometrically, so it takes many frames to close: 600 are 10 s at 1/60
        // and 20 s at 1/30.
        host->Step(600);
        EXPECT_NEAR(glm::distance(Pos(), goal), 0.0f, 1e-3f) << "it arrives";
        TearDown();
    }
}

TEST_F(CameraCtrlTest, DriftMovesAtTheSameSpeedAtAnyFrameRate) {
    for (float frame : {1.0f / 60.0f, 1.0f / 30.0f, 0.25f}) {
        SCOPED_TRACE(frame);
        StartScene(frame, false);
        // The speed counts per 1/60 s: 0.1 gives 6 units in a second at any frame length. A 0.25 s
        // frame has to move 1.5 at once, a 1/60 s frame 0.1.
        follow->fixMoveSpeed = glm::vec3(0.0f, 0.0f, 0.1f);
        follow->SetFixMove(true);
        const glm::vec3 start = Pos();
        host->StepSeconds(1.0f);
        EXPECT_NEAR(Pos().z - start.z, 6.0f, 1e-3f);
        EXPECT_NEAR(Pos().x, start.x, 1e-5f);
        TearDown();
    }
}

TEST_F(CameraCtrlTest, StoppedDisabledOrWithoutTargetTheCameraStaysPut) {
    struct Case {
        const char* name;
        std::function<void(CameraCtrl&)> stop;
        bool withTarget;
    };
    const Case cases[] = {
        {"stopped", [](CameraCtrl& _c) { _c.m_cameraStop = true; }, true},
        {"disabled", [](CameraCtrl& _c) { _c.SetDeactive(); }, true},
        {"no target", [](CameraCtrl&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartScene(1.0f / 30.0f, false, c.withTarget);
        c.stop(*follow);
        const glm::vec3 start = Pos();
        // With smoothing off, a working follow would jump to the new place in the first step, so
        // five steps without movement show that it is really held.
        target->transform()->SetPosition(glm::vec3(20.0f, 0.0f, 20.0f));
        host->Step(5);
        EXPECT_NEAR(glm::distance(Pos(), start), 0.0f, 1e-5f);
        TearDown();
    }
}

TEST_F(CameraCtrlTest, UpAndDownRisesFromTheStartingHeightAndComesBack) {
    StartScene(0.05f, false);
    // With the follow stopped, nothing pulls the camera back to the target, and the position set
    // by hand below stays until MoveUpDown changes it.
    follow->m_cameraStop = true;
    host->Step();
    camera->transform()->SetPosition(glm::vec3(1.0f, 7.0f, 2.0f));
    // The stored height is the 3 from the scene, not the 7 just set.
    EXPECT_NEAR(follow->defaultPosY, 3.0f, 1e-5f);
    follow->MoveUpDown();
    EXPECT_NEAR(Pos().y, 3.0f, 1e-5f) << "back to the starting height first";
    host->StepSeconds(1.6f);
    // The rise is 10 units in 3.2 s, so half the time gives 3 + 5 = 8.
    EXPECT_NEAR(Pos().y, 8.0f, 1e-3f) << "half-way up, linearly";
    host->StepSeconds(1.6f);
    EXPECT_NEAR(Pos().y, 13.0f, 1e-3f) << "the top at 3.2 s";
    host->StepSeconds(0.4f);
    // The way down takes 0.8 s. A linear fall would be at 8 after half of it; being above 8 shows
    // the slow start.
    EXPECT_GT(Pos().y, 13.0f - 5.0f) << "eases in on the way down";
    host->StepSeconds(0.4f);
    EXPECT_NEAR(Pos().y, 3.0f, 1e-3f);
    // The move changes the height and leaves the x set by hand alone.
    EXPECT_NEAR(Pos().x, 1.0f, 1e-5f);
}

TEST_F(CameraCtrlTest, AShakeShowsOnTopOfTheFollowAndEnds) {
    StartScene(1.0f / 30.0f, false);
    target->transform()->SetPosition(glm::vec3(3.0f, 0.0f, 4.0f));
    host->Step();
    GameUtility::ShakeCamera(0.3f, 0.5f);
    float maxShake = 0.0f;
    // Nine frames of 1/30 s make 0.3 s, the first number given to ShakeCamera. The target moves in
    // every one of them, so the follow has work to do while the shake runs.
    for (int i = 0; i < 9; ++i) {
        target->transform()->SetPosition(target->transform()->position() + glm::vec3(0.1f, 0.0f, 0.0f));
        host->Step();
        const glm::vec3 goal = target->transform()->position() + kOffset;
        EXPECT_NEAR(glm::distance(Pos(), goal), 0.0f, 1e-4f) << "the follow is not disturbed";
        // The transform holds the follow alone and renderPosition has the shake added. The largest
        // offset is kept because a shake can pass close to zero in a single frame.
        maxShake = std::max(maxShake, glm::distance(camera->renderPosition(), goal));
    }
    EXPECT_GT(maxShake, 0.1f) << "the drawn camera shook";
    // Three more frames bring the time to 0.4 s, by which the offset must be back at zero and not
    // left on the camera.
    host->Step(3);
    EXPECT_NEAR(glm::length(camera->shakeOffset), 0.0f, 1e-4f);
}

} // namespace
