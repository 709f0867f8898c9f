// The beasts' stand-in models: the bones the animator poses and the motions on the brain's booleans.
#include <gtest/gtest.h>

#include <cmath>

#include "content/enemies/Quadruped.h"
#include "engine/anim/Animator.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Transform.h"
#include "support/ScopedScene.h"

namespace {

// Builds a quadruped under a root object, poses it through the animator's booleans and reads the
// resulting bone transforms. SetUp creates the model and fetches its Animator; each test then sets
// flags and calls Step, which advances the animator directly instead of running host frames. A
// pose is therefore only up to date after a Step.
struct QuadrupedModel : ::testing::Test {
    engine::HeadlessHost host{"", 0.05f};
    ScopedScene scene{"beasts"};
    // Only the colours are given. legLength keeps its default, and the death test reads it from
    // here.
    content::QuadrupedLook look{.body = {0.5f, 0.5f, 0.55f, 1.0f}, .belly = {0.8f, 0.8f, 0.8f, 1.0f},
                                .dark = {0.1f, 0.1f, 0.1f, 1.0f}};
    engine::GameObject* model = nullptr;
    engine::Animator* anim = nullptr;

    void SetUp() override {
        engine::GameObject* root = scene->CreateGameObject("Wolf");
        model = content::BuildQuadrupedModel(*scene, root->transform(), look);
        anim = model->GetComponent<engine::Animator>();
    }
    // The path starts below the model, so limbs need the "Body/" prefix.
    engine::Transform* Bone(const char* _name) const { return model->transform()->Find(_name); }
    // Advances in whole slices of 0.05 s, rounding up: Step(0.07f) runs two slices, 0.1 s.
    void Step(float _seconds) {
        for (float t = 0.0f; t < _seconds; t += 0.05f) anim->Advance(0.05f);
    }
};

TEST_F(QuadrupedModel, HasTheBonesAndTheBrainsBooleans) {
    for (const char* bone : {"Body", "Body/Head", "Body/Tail", "Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"})
        EXPECT_NE(Bone(bone), nullptr) << bone;
    ASSERT_NE(anim, nullptr);
    for (const char* flag : {"isWalking", "isRunning", "isAttacking", "isDeath"}) EXPECT_TRUE(anim->HasParameter(flag));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(QuadrupedModel, WalkAndRunSwingTheLegsInDiagonalPairs) {
    for (const char* flag : {"isWalking", "isRunning"}) {
        SCOPED_TRACE(flag);
        anim->SetBool(flag, true);
        float widest = 0.0f;
        // Twenty samples cover one second of the motion; widest keeps the largest gap seen, since
        // the pairs also pass each other with no gap at all.
        for (int i = 0; i < 20; ++i) {
            Step(0.05f);
            const float fl = Bone("Body/LegFL")->localEulerAngles().x;
            const float br = Bone("Body/LegBR")->localEulerAngles().x;
            const float fr = Bone("Body/LegFR")->localEulerAngles().x;
            // Angles may wrap at 360, so the difference is brought into -180 to 180 first: 359.8
            // against 0.1 counts as -0.3, not 359.7.
            EXPECT_NEAR(std::remainder(fl - br, 360.0f), 0.0f, 0.5f);
            widest = std::max(widest, std::fabs(std::remainder(fl - fr, 360.0f)));
        }
        EXPECT_GT(widest, 30.0f) << "the pairs swing against each other";
        // Cleared so that the running pass is not mixed with walking.
        anim->SetBool(flag, false);
    }
}

TEST_F(QuadrupedModel, DeathToplesTheBodyOverAndBeatsEveryOtherMotion) {
    // All three flags stay set together, so the Death state can only come from its priority over
    // the others.
    anim->SetBool("isRunning", true);
    anim->SetBool("isAttacking", true);
    anim->SetBool("isDeath", true);
    Step(1.0f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Death");
    EXPECT_NEAR(std::fabs(Bone("Body")->localEulerAngles().z), 90.0f, 1.0f);
    // Turning over is not enough: the body must also sink below the height of its legs.
    EXPECT_LT(Bone("Body")->localPosition().y, look.legLength);
}

} // namespace
