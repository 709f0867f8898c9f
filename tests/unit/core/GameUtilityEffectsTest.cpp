// Tween feedback: end states of the pop-in and shrink-out, fades, red flash, camera shake and the
// floating 3D text.
#include <gtest/gtest.h>

#include "PopupTestScene.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/util/GameUtility.h"

namespace {

struct GameUtilityEffects : ::testing::Test {
    // One frame is 0.05 s in these tests, so Step(20) covers one second. Limits on time and on
    // peaks sampled per frame depend on this value.
    PopupTestScene world{0.05f};
    engine::GameObject* Panel(float _scale = 1.0f) {
        engine::GameObject* obj = engine::ui::Node(world.canvas, "Panel").Size(200, 100).Image();
        obj->transform()->SetLocalScale(glm::vec3(_scale));
        return obj;
    }
};

// A default scale of 0 means "return to the scale the object has now", so 0.8 stays 0.8, while a
// given 1.5 replaces it. A time of 0 skips the animation and must show the object at its final
// scale before any frame runs.
TEST_F(GameUtilityEffects, BoyonEndsAtTheDefaultScale) {
    struct Case {
        const char* name;
        float start;
        float time;
        float defaultScale;
        float expected;
    };
    for (const Case& c :
         {Case{"current scale kept", 0.8f, 0.2f, 0.0f, 0.8f}, Case{"given default", 0.8f, 0.2f, 1.5f, 1.5f},
          Case{"instant", 0.8f, 0.0f, 0.0f, 0.8f}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = Panel(c.start);
        // Hidden first, so the later checks prove that Boyon itself activates the object.
        obj->SetActive(false);
        GameUtility::Boyon(obj, c.time, 1.2f, 0.5f, 0.0f, c.defaultScale);
        if (c.time == 0.0f) {
            EXPECT_TRUE(obj->activeSelf()) << "shown at once";
            EXPECT_NEAR(obj->transform()->localScale().x, c.expected, 1e-5f);
        }
        world.host.StepSeconds(0.1f);
        EXPECT_TRUE(obj->activeSelf());
        world.host.StepSeconds(0.5f);
        EXPECT_NEAR(obj->transform()->localScale().x, c.expected, 1e-4f);
        // Checking z next to x shows that the scale is not animated in one direction only.
        EXPECT_NEAR(obj->transform()->localScale().z, c.expected, 1e-4f);
    }
}

TEST_F(GameUtilityEffects, BoyonOvershootsBeforeSettling) {
    engine::GameObject* obj = Panel(1.0f);
    GameUtility::Boyon(obj, 0.4f, 1.2f, 0.8f);
    // The start scale is set inside the call; otherwise the object would be seen at full size
    // before the pop-in begins.
    EXPECT_NEAR(obj->transform()->localScale().x, 0.8f, 1e-5f);
    float peak = 0.0f;
    for (int i = 0; i < 20; ++i) {
        world.host.Step(1);
        // The peak is sampled once per frame, so a frame has to land on the 1.2 turning point
        // within 0.001. Another duration or frame length may step over it. With a base scale of 1,
        // this test cannot tell a factor of 1.2 from an absolute scale of 1.2.
        peak = std::max(peak, obj->transform()->localScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 1e-3f);
    EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-4f);
}

// The last argument chooses what happens after shrinking to nothing: true keeps the object but
// deactivates it, false destroys it.
TEST_F(GameUtilityEffects, ShunDeactivatesOrDestroys) {
    engine::GameObject* kept = Panel();
    // Held by Ref because the object is destroyed during the test; the Ref then tests false, where
    // a plain pointer would dangle.
    engine::Ref<engine::GameObject> gone = Panel();
    GameUtility::Shun(kept, 0.2f, 0.0f, true);
    GameUtility::Shun(gone.Get(), 0.2f, 0.0f, false);
    world.host.StepSeconds(0.4f);
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_NEAR(kept->transform()->localScale().x, 0.0f, 1e-5f);
    EXPECT_FALSE(gone);
}

TEST_F(GameUtilityEffects, ImageFadesInAndOut) {
    engine::GameObject* obj = Panel();
    auto* img = obj->GetComponent<engine::ui::Image>();
    obj->SetActive(false);
    GameUtility::FadeOutInImage(obj, 0.2f, true, 0.1f, 0.5f);
    EXPECT_TRUE(obj->activeSelf());
    // The opacity is set to 0 in the same call that activates the object, so the image does not
    // appear for a moment before fading in.
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
    world.host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(img->color.a, 0.5f);
    // The same 0.5 is passed for fading out, yet the fade ends at 0 and deactivates the object:
    // the direction flag decides the end state.
    GameUtility::FadeOutInImage(obj, 0.2f, false, 0.0f, 0.5f);
    world.host.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(GameUtilityEffects, RedFlashRoundsEndHidden) {
    engine::GameObject* red = Panel();
    auto* img = red->GetComponent<engine::ui::Image>();
    img->color = engine::Color(1, 0, 0, 0);
    red->SetActive(false);
    GameUtility::ShowRedFlash(red, 0.1f, 2);
    EXPECT_TRUE(red->activeSelf());
    float peak = 0.0f;
    // 14 frames are 0.7 s, just short of the 0.8 s that two rounds need, so the image must still
    // be active. The extra 0.2 s then reaches 0.9 s, when it is hidden.
    for (int i = 0; i < 14; ++i) {
        world.host.Step(1);
        peak = std::max(peak, img->color.a);
    }
    EXPECT_NEAR(peak, 0.2f, 1e-4f);
    EXPECT_TRUE(red->activeSelf()) << "two rounds take 0.8 s";
    world.host.StepSeconds(0.2f);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
}

// A shake is kept in the camera's shakeOffset and shows up in renderPosition, while the
// transform's position is left alone. That separation lets a follow and a shake run together: if
// the shake wrote to the transform, each would overwrite the other. Two overlapping shakes are
// started to check that they also end together cleanly.
TEST_F(GameUtilityEffects, ShakesAddToTheCamerasOwnMovement) {
    engine::Camera* camera = world.camera;
    engine::Transform* cam = camera->transform();
    const glm::vec3 start = cam->position();
    GameUtility::ShakeCamera(0.5f, 1.0f);
    GameUtility::ShakeCamera(0.3f, 2.0f);
    // The camera follows something at one unit per second meanwhile, setting its position outright
    // as a follow does.
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 follow = start + glm::vec3(0.0f, 0.0f, 0.05f * static_cast<float>(i + 1));
        cam->SetPosition(follow);
        world.host.Step(1);
        EXPECT_NEAR(glm::distance(cam->position(), follow), 0.0f, 1e-5f) << "the follow stays in charge";
        // The offset passes through zero while shaking, so a single frame above 0.05 is enough;
        // asking for it in every frame would fail.
        if (glm::distance(camera->renderPosition(), follow) > 0.05f) moved = true;
        EXPECT_NEAR(camera->renderPosition().z, follow.z, 1e-4f) << "the shake leaves z alone";
    }
    EXPECT_TRUE(moved) << "the drawn camera shakes although the follow sets the position every frame";
    // The loop lasts 1 s and the longer shake 0.5 s, so both have ended and nothing may be left in
    // the offset.
    EXPECT_NEAR(glm::length(camera->shakeOffset), 0.0f, 1e-4f);
}

TEST_F(GameUtilityEffects, AShakeKilledHalfWayLeavesNoOffset) {
    engine::Camera* camera = world.camera;
    GameUtility::ShakeCamera(1.0f, 2.0f);
    world.host.Step(3);
    // Makes sure there is an offset to clear; without it the check after the kill could pass for a
    // shake that never started.
    ASSERT_GT(glm::length(camera->shakeOffset), 0.0f);
    // The shake's tween is registered under the camera's transform, which is how it is found here.
    // The offset has to be cleared by the kill itself, as no frame runs between the two checks.
    engine::Tweens::KillByTarget(camera->transform());
    EXPECT_NEAR(glm::length(camera->shakeOffset), 0.0f, 1e-5f);
}

// Each motion type goes through the same life with a time of 0.5 s: invisible at the start, fully
// opaque by 0.55 s, still alive at 0.85 s and destroyed by 1.15 s, the limit being twice the time,
// 1.0 s. The types differ only in whether the text has left its starting point at 0.55 s.
TEST_F(GameUtilityEffects, FloatingTextMotions) {
    struct Case {
        PopText::POPTEXT_TYPE type;
        bool moves;
    };
    for (const Case& c : {Case{PopText::POPTEXT_TYPE::SHAKE, false},
                          Case{PopText::POPTEXT_TYPE::NORMAL, false}, Case{PopText::POPTEXT_TYPE::UP, true},
                          Case{PopText::POPTEXT_TYPE::PYON, true}, Case{PopText::POPTEXT_TYPE::PORO, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PopText* text = GameUtility::Show3DText("12", glm::vec3(1.0f, 2.0f, 3.0f), 0.5f, c.type,
                                                engine::colors::red, 1.0f, false, 30);
        ASSERT_TRUE(text);
        // The text destroys itself, so only a Ref can be asked safely at the end whether it is
        // gone.
        engine::Ref<engine::GameObject> obj = text->gameObject();
        auto* mesh = obj->GetComponent<engine::TextMesh>();
        EXPECT_EQ(mesh->text, "12");
        EXPECT_EQ(mesh->fontSize, 30);
        EXPECT_EQ(mesh->sortingOrder, 100);
        EXPECT_FLOAT_EQ(mesh->color.a, 0.0f);
        world.host.StepSeconds(0.55f);
        EXPECT_NEAR(mesh->color.a, 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(mesh->color.r, 1.0f);
        const float drift = glm::distance(obj->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
        if (c.moves)
            EXPECT_GT(drift, 0.1f);
        else
            EXPECT_NEAR(drift, 0.0f, 1e-4f);
        world.host.StepSeconds(0.3f);
        EXPECT_TRUE(obj) << "alive until twice its time";
        world.host.StepSeconds(0.3f);
        EXPECT_FALSE(obj);
    }
}

TEST_F(GameUtilityEffects, FloatingTextWithoutTemplateIsSkipped) {
    // With the template missing, the call has to return null instead of creating a half-built
    // text.
    world.resources->m_objResources.erase("Prefab/UI/FloatText");
    EXPECT_FALSE(GameUtility::Show3DText("x", glm::vec3(0.0f), 0.5f, PopText::POPTEXT_TYPE::UP));
}

} // namespace
