/*
 * Drives an Animator over a tiny Wolf hierarchy and checks which state it is in, how far that
 * state has run and where the bones end up. MakeBodyController builds a fresh state machine for a
 * test, with the crossfade length as its one variable; the fixture supplies the bones and Frame,
 * which moves the clock and runs the scene's phases by hand. Parameters set between frames take
 * effect at the next Frame. Without a fade, the frame that enters a state leaves it at time 0, so
 * expected times count from the frame after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/ScopedScene.h"

using namespace engine;

namespace {

// Values of ANIM_STATE that the any-state transitions test for. IDLE is 0, which is also what
// AddInt gives without a default, so an untouched controller rests in Idle.
constexpr int IDLE = 0, RUN = 1, ATTACK = 2;

// A small quadruped: the leg swings while running, the head dips in the attack.
std::shared_ptr<AnimatorController> MakeBodyController(float fade) {
    // Poses nothing, so the bones keep their rest pose in Idle; the crossfade test relies on this
    // for the head's starting height.
    auto idle = AnimationClip::Procedural("idle", 2.0f, true, [](float, Pose&) {});
    // Here t is normalized time, not seconds: 0.1 s into the 0.5 s clip gives t = 0.2 and a leg
    // angle of 72 degrees.
    auto run = AnimationClip::Procedural("run", 0.5f, true, [](float t, Pose& pose) {
        pose.SetLocalEulerAngles("Leg", {t * 360.0f, 0, 0});
    });
    auto attack = std::make_shared<AnimationClip>();
    attack->name = "attack";
    attack->length = 1.0f;
    attack->loop = false;
    // Both coordinates tell the time: at 0.2 the head is at (0, 0.8, 0.2).
    attack->AddCurve("Head", AnimationCurveProperty::LocalPosition, {{0.0f, {0, 1, 0}}, {1.0f, {0, 0, 1}}});

    auto c = std::make_shared<AnimatorController>();
    c->AddInt("ANIM_STATE").AddFloat("attackSpeed", 1.0f).AddTrigger("hit").AddBool("isRunning");
    c->AddState("Idle", idle);
    c->AddState("Run", run);
    c->AddState("Attack", attack).speedParameter = "attackSpeed";
    // Without a clip the state still counts as 1 s long, which gives the exit time below something
    // to measure.
    c->AddState("Hit", nullptr);
    // These conditions stay true while their state plays. A state must not be re-entered from
    // itself, or its time would stick at 0 instead of climbing.
    c->AddAnyStateTransition("Idle").WhenEquals("ANIM_STATE", IDLE).Duration(fade);
    c->AddAnyStateTransition("Run").WhenEquals("ANIM_STATE", RUN).Duration(fade);
    c->AddAnyStateTransition("Attack").WhenEquals("ANIM_STATE", ATTACK).Duration(fade);
    c->AddAnyStateTransition("Hit").WhenTrue("hit").Duration(0.0f);
    c->AddTransition("Hit", "Idle").ExitTime(1.0f).Duration(0.0f);
    return c;
}

struct AnimatorTest : ::testing::Test {
    // Declared before the scene, so it is built first and destroyed last.
    HeadlessHost host{"", 0.1f};
    ScopedScene scene{"anim"};
    Animator* anim = nullptr;
    Transform* leg = nullptr;
    Transform* head = nullptr;
    std::vector<std::string> warnings;

    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the warnings vector
        // dies.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warn) warnings.emplace_back(line);
        });
        GameObject* body = scene->CreateGameObject("Wolf");
        // The bones sit one level further down than the animated object's children, while the
        // clips name them plainly, so the lookup must reach deeper.
        GameObject* model = scene->CreateGameObject("Model", body->transform());
        leg = scene->CreateGameObject("Leg", model->transform())->transform();
        head = scene->CreateGameObject("Head", model->transform())->transform();
        // Rest height 2 lies outside the attack's range of 1 to 0, which lets the tests tell rest,
        // blend and clip apart.
        head->SetLocalPosition({0, 2, 0});
        anim = body->AddComponent<Animator>();
    }
    void TearDown() override { Log::SetSink(nullptr); }
    void Frame(float dt = 0.1f) {
        Time::Advance(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->RunLateUpdates();
        scene->EndOfFrame();
    }
};

TEST_F(AnimatorTest, IntegerParameterSwitchesStates) {
    anim->SetController(MakeBodyController(0.0f));
    Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));

    anim->SetInteger("ANIM_STATE", RUN);
    EXPECT_EQ(anim->GetInteger("ANIM_STATE"), RUN);
    Frame();
    const AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Run"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    Frame(); // 0.1 s into a 0.5 s loop
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5f);
    EXPECT_NEAR(leg->localEulerAngles().x, 72.0f, 0.01f);

    anim->SetInteger("ANIM_STATE", ATTACK);
    Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Attack"));
    // The run clip no longer poses the leg: it is back at rest.
    EXPECT_NEAR(glm::length(leg->localEulerAngles()), 0.0f, 1e-3f);
    // The entering frame already samples the clip at time 0, where y is 1.
    EXPECT_NEAR(head->localPosition().y, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedZeroPausesNormalizedTime) {
    anim->SetController(MakeBodyController(0.0f));
    anim->SetInteger("ANIM_STATE", ATTACK);
    Frame();
    Frame();
    Frame();
    const float t = anim->GetCurrentAnimatorStateInfo().normalizedTime;
    // The first of the three frames enters Attack at 0; the other two add 0.1 each.
    EXPECT_NEAR(t, 0.2f, 1e-5f);
    const glm::vec3 headPose = head->localPosition();

    anim->speed = 0.0f; // the game's pause
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, t);
    EXPECT_EQ(head->localPosition(), headPose);

    anim->speed = 1.0f;
    Frame();
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedParameterAndNonLoopingHold) {
    anim->SetController(MakeBodyController(0.0f));
    anim->SetFloat("attackSpeed", 2.0f);
    anim->SetInteger("ANIM_STATE", ATTACK);
    Frame();
    Frame();
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        Frame();
    // Ten more frames at double speed bring it to about 2.2: time runs on past the end of a
    // non-looping clip.
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
    EXPECT_NEAR(head->localPosition().z, 1.0f, 1e-5f); // holds the last pose
}

TEST_F(AnimatorTest, CrossFadeBlendsThenSettles) {
    anim->SetController(MakeBodyController(0.2f));
    anim->SetInteger("ANIM_STATE", ATTACK);
    Frame();
    // The first frame only begins the 0.2 s fade; Idle stays the current state until the fade is
    // complete.
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo().IsName("Attack"));
    Frame(); // halfway: between the rest height 2 and the attack's 0.9
    // An even linear mix would give 1.45; the bounds accept anything between the clip's start
    // height and rest.
    EXPECT_GT(head->localPosition().y, 1.0f);
    EXPECT_LT(head->localPosition().y, 2.0f);
    Frame();
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Attack"));
}

TEST_F(AnimatorTest, TriggerFiresOnceAndExitTimeReturns) {
    anim->SetController(MakeBodyController(0.0f));
    anim->SetInteger("ANIM_STATE", 17); // no timed state: only the trigger and exit time move it
    anim->SetTrigger("hit");
    Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Hit"));
    // Nine frames reach about 0.9, short of the exit time. The two after the check reach about
    // 1.1, so the result does not hang on rounding at exactly 1.0.
    for (int i = 0; i < 9; ++i)
        Frame(); // the still state lasts 1 s
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Hit"));
    Frame();
    Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle")); // the trigger was used up

    anim->SetTrigger("hit");
    anim->ResetTrigger("hit");
    Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndTime) {
    anim->SetController(MakeBodyController(0.0f));
    // Play acts at once, without a Frame, and takes its start as normalized time.
    anim->Play("Attack", 0.5f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Attack"));
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    anim->Play("Nope");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Attack"));
}

TEST_F(AnimatorTest, BadNamesWarnOnceAndChangeNothing) {
    anim->SetBool("isWalking", true); // no such parameter
    EXPECT_FALSE(anim->GetBool("isWalking"));
    anim->SetController(MakeBodyController(0.0f));
    for (int i = 0; i < 3; ++i)
        anim->SetBool("isWalking", true);
    anim->SetFloat("ANIM_STATE", 2.0f); // wrong type
    EXPECT_EQ(anim->GetInteger("ANIM_STATE"), IDLE);
    EXPECT_FALSE(anim->GetBool("isWalking"));
    int walking = 0;
    for (const auto& w : warnings)
        walking += w.find("isWalking") != std::string::npos;
    EXPECT_EQ(walking, 2); // once without a controller, once with it
    Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, WithoutControllerNothingHappens) {
    Frame();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "");
    EXPECT_EQ(head->localPosition(), glm::vec3(0, 2, 0));
}

TEST(AnimationClip, CurvesInterpolateAndLoopsWrap) {
    AnimationClip clip;
    clip.length = 2.0f;
    clip.loop = true;
    // The keys are given out of time order on purpose of the check: sampling must still run from
    // -40 at 0 s to 40 at 2 s.
    clip.AddCurve("Tail", AnimationCurveProperty::LocalEulerAngles,
                  {{2.0f, {0, 40, 0}}, {0.0f, {0, -40, 0}}});
    Pose pose;
    // Normalized 0.25 is 0.5 s of this clip: -40 + 0.25 * 80 = -20 degrees.
    clip.Sample(0.25f, pose);
    ASSERT_NE(pose.Find("Tail"), nullptr);
    const glm::quat expected = Transform::EulerToQuat({0, -20, 0});
    // A quaternion and its negative are the same rotation, hence the absolute dot product.
    EXPECT_NEAR(std::abs(glm::dot(*pose.Find("Tail")->rotation, expected)), 1.0f, 1e-6f);
    pose.Clear();
    EXPECT_EQ(pose.Find("Tail"), nullptr);
    clip.Sample(1.25f, pose); // wraps to 0.25
    EXPECT_NEAR(std::abs(glm::dot(*pose.Find("Tail")->rotation, expected)), 1.0f, 1e-6f);
    pose.Clear();
    clip.Sample(0.0f, pose);
    EXPECT_NEAR(std::abs(glm::dot(*pose.Find("Tail")->rotation, Transform::EulerToQuat({0, -40, 0}))), 1.0f,
                1e-6f);
}

} // namespace
