// Particle effects: live counts per kind, lifetimes, refusals, and the hit blink.
#include <gtest/gtest.h>

#include "PopupTestScene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace {

using P = EffectManager::PARTICLE;

struct EffectManagerTest : ::testing::Test {
    PopupTestScene world{0.1f};
    engine::GameObject* target = nullptr;

    void SetUp() override {
        target = world.host.scene().CreateGameObject("Target");
        target->transform()->SetPosition(glm::vec3(3.0f, 1.0f, 2.0f));
    }
    // Counts effect objects in the scene independently of EffectManager::RefCount, so a test can
    // tell the counter and the objects apart. The object name is the template path without its
    // "Prefab/Effect/" prefix, so an effect must keep its template's name to be found. Objects
    // already waiting for destruction are not counted. A path shorter than the prefix would make
    // substr throw.
    int LiveEffects(P _kind) const {
        const std::string name =
            content::EffectTemplatePath(_kind).substr(std::string("Prefab/Effect/").size());
        int n = 0;
        for (auto* ps : world.host.scene().FindObjectsOfType<engine::ParticleSystem>(true))
            if (ps->gameObject()->name == name && !ps->gameObject()->IsDestroyPending()) ++n;
        return n;
    }
};

TEST_F(EffectManagerTest, EveryKindHasATemplate) {
    // A wrong size ends the test here, before the loop indexes the list with every kind up to
    // PARTICLE_NUM - 1.
    ASSERT_EQ(world.effects->particles.size(), 21u);
    for (int i = 0; i < EffectManager::PARTICLE_NUM; ++i)
        EXPECT_TRUE(world.effects->particles[static_cast<size_t>(i)]) << i;
}

TEST_F(EffectManagerTest, PlacedAtTargetPlusMarginWithScaleFactors) {
    EffectManager::PlayEffectNew(target, P::ORANGE_HIT, glm::vec3(0.0f, 2.0f, 0.0f),
                                 glm::vec3(0.0f, 90.0f, 0.0f), false, glm::vec3(2.0f, 1.0f, 0.5f), 1.0f);
    auto* ps = world.host.scene().FindObjectOfType<engine::ParticleSystem>();
    ASSERT_TRUE(ps);
    engine::Transform* t = ps->transform();
    // Target (3, 1, 2) plus margin (0, 2, 0) gives (3, 3, 2).
    EXPECT_NEAR(glm::distance(t->position(), glm::vec3(3.0f, 3.0f, 2.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(t->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(t->localScale(), glm::vec3(2.0f, 1.0f, 0.5f)), 0.0f, 1e-5f);
    EXPECT_EQ(EffectManager::RefCount(P::ORANGE_HIT), 1);
}

// A lifetime of 0 is replaced by one second, not taken as "end at once" or "never end". The effect
// is still there at 0.9 s and gone at 1.2 s, and the counter and the object agree at both moments.
TEST_F(EffectManagerTest, ZeroLifetimeMeansOneSecond) {
    EffectManager::PlayEffectNew(target, P::WHITE_HIT, std::nullopt, std::nullopt, false, std::nullopt, 0.0f);
    world.host.StepSeconds(0.9f);
    EXPECT_EQ(EffectManager::RefCount(P::WHITE_HIT), 1);
    EXPECT_EQ(LiveEffects(P::WHITE_HIT), 1);
    world.host.StepSeconds(0.3f);
    EXPECT_EQ(EffectManager::RefCount(P::WHITE_HIT), 0);
    EXPECT_EQ(LiveEffects(P::WHITE_HIT), 0);
}

TEST_F(EffectManagerTest, UniqueRequestRefusedWhileOneLives) {
    // The last argument marks the request as unique. The first such request finds no live copy and
    // plays; the second finds one and comes back as an inactive handle.
    auto first = EffectManager::PlayEffectNew(target, P::HOLY_LIGHT, std::nullopt, std::nullopt, false,
                                              std::nullopt, 1.0f, false, false, true);
    auto second = EffectManager::PlayEffectNew(target, P::HOLY_LIGHT, std::nullopt, std::nullopt, false,
                                               std::nullopt, 1.0f, false, false, true);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(LiveEffects(P::HOLY_LIGHT), 1);
    // Other kinds and non-unique requests are not affected.
    EffectManager::PlayEffectNew(target, P::HOLY_LIGHT);
    // The surviving first effect plus this ordinary request make two: uniqueness binds the request
    // that asks for it, not the kind.
    EXPECT_EQ(EffectManager::RefCount(P::HOLY_LIGHT), 2);
}

TEST_F(EffectManagerTest, ShrinkEndsLowerTheCountBeforeTheObjectGoes) {
    // Game-time shrink: counted down at the end of the shrink, object destroyed destroyTime later.
    EffectManager::PlayEffectNew(target, P::HOLY_LIGHT_UPDOWN, std::nullopt, std::nullopt, true, std::nullopt,
                                 1.0f, true, false);
    // At 1.1 s the 1 s shrink is over, so the counter is back to 0 while the object still exists.
    // At 2.2 s the second wait of 1 s has passed too and the object is gone.
    world.host.StepSeconds(1.1f);
    EXPECT_EQ(EffectManager::RefCount(P::HOLY_LIGHT_UPDOWN), 0);
    EXPECT_EQ(LiveEffects(P::HOLY_LIGHT_UPDOWN), 1);
    world.host.StepSeconds(1.1f);
    EXPECT_EQ(LiveEffects(P::HOLY_LIGHT_UPDOWN), 0);

    // With the last flag set as well, the counter and the object end together: both are gone at
    // 0.7 s for a time of 0.5 s, with no second wait.
    EffectManager::PlayEffectNew(target, P::TORNADO, std::nullopt, std::nullopt, false, std::nullopt, 0.5f,
                                 true, true);
    world.host.StepSeconds(0.7f);
    EXPECT_EQ(EffectManager::RefCount(P::TORNADO), 0);
    EXPECT_EQ(LiveEffects(P::TORNADO), 0);
}

TEST_F(EffectManagerTest, ParentedEffectFollowsTheTarget) {
    EffectManager::PlayCureEffect(target, P::HOLY_LIGHT_UPDOWN_GREEN_FAST);
    auto* ps = world.host.scene().FindObjectOfType<engine::ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->transform()->parent(), target->transform());
    // The target stands at y = 1, so the cure effect is placed two units below it. The position
    // compared is the world position, although the effect is a child of the target.
    EXPECT_NEAR(glm::distance(ps->transform()->position(), glm::vec3(3.0f, -1.0f, 2.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(ps->transform()->localScale(), glm::vec3(1.5f)), 0.0f, 1e-4f);
    world.host.Step(1);
    EXPECT_EQ(world.PlayedOneShots(), 1) << "the cure sound";
}

TEST_F(EffectManagerTest, NoneTimeEffectStaysCountedWhileItsParentLives) {
    // This call takes no lifetime, so only the end of the parent removes the effect. Five seconds
    // are stepped to outlast the one-second default of the timed effects.
    auto* ps = EffectManager::PlayEffectNoneTime(target, P::ITEM_EFFECT_RARE);
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->transform()->parent(), target->transform());
    world.host.StepSeconds(5.0f);
    EXPECT_EQ(EffectManager::RefCount(P::ITEM_EFFECT_RARE), 1);
    EXPECT_EQ(LiveEffects(P::ITEM_EFFECT_RARE), 1);
    engine::Destroy(target);
    world.host.Step(1);
    // Only the objects are checked once the parent is gone; the test says nothing about the
    // counter at that point.
    EXPECT_EQ(LiveEffects(P::ITEM_EFFECT_RARE), 0);
}

// The last two arguments are times of 2 s and 1 s, whose difference would be a wait of -1 s. The
// effect must still live through the longer time: it is present at 1.9 s and gone at 2.2 s.
TEST_F(EffectManagerTest, ScaleEffectNeverWaitsANegativeTime) {
    EffectManager::PlayEffectNewScale(glm::vec3(0.0f), P::FIRE_WAVE, glm::vec3(0.1f), glm::vec3(2.0f), 2.0f,
                                      1.0f);
    // An identical second request is ignored without a unique flag being passed, unlike with
    // PlayEffectNew.
    EffectManager::PlayEffectNewScale(glm::vec3(0.0f), P::FIRE_WAVE, glm::vec3(0.1f), glm::vec3(2.0f), 2.0f,
                                      1.0f);
    EXPECT_EQ(EffectManager::RefCount(P::FIRE_WAVE), 1) << "never a second copy";
    world.host.StepSeconds(1.9f);
    EXPECT_EQ(LiveEffects(P::FIRE_WAVE), 1);
    world.host.StepSeconds(0.3f);
    EXPECT_EQ(EffectManager::RefCount(P::FIRE_WAVE), 0);
    EXPECT_EQ(LiveEffects(P::FIRE_WAVE), 0);
}

// The countdown of an effect runs on tweens, so pausing them freezes it. The 0.5 s effect survives
// 2 s of paused time, then 1 s after PlayAll is more than enough for what was left.
TEST_F(EffectManagerTest, PausedTweensKeepCountsRaised) {
    EffectManager::PlayEffectNew(target, P::KAN_HIT, std::nullopt, std::nullopt, false, std::nullopt, 0.5f);
    world.host.Step(1);
    engine::Tweens::PauseAll();
    world.host.StepSeconds(2.0f);
    EXPECT_EQ(EffectManager::RefCount(P::KAN_HIT), 1);
    engine::Tweens::PlayAll();
    world.host.StepSeconds(1.0f);
    EXPECT_EQ(EffectManager::RefCount(P::KAN_HIT), 0);
}

TEST_F(EffectManagerTest, MissingTemplateIsRefusedNotCounted) {
    // Emptying the slot affects this test only, since the fixture builds a new world for each
    // test. All three ways to play an effect must then refuse, and a refused request must not
    // raise the counter, because nothing would ever lower it again.
    world.effects->particles[static_cast<size_t>(P::STAMP_EFFECT)] = nullptr;
    EXPECT_FALSE(EffectManager::PlayEffectNew(target, P::STAMP_EFFECT).IsActive());
    EXPECT_FALSE(EffectManager::PlayEffectNoneTime(target, P::STAMP_EFFECT));
    EffectManager::PlayEffectNewScale(glm::vec3(0.0f), P::STAMP_EFFECT, glm::vec3(1.0f), glm::vec3(1.0f),
                                      1.0f, 1.0f);
    EXPECT_EQ(EffectManager::RefCount(P::STAMP_EFFECT), 0);
    // A null target is refused in the same way even though the template for this kind exists.
    EXPECT_FALSE(EffectManager::PlayEffectNew(nullptr, P::WHITE_HIT).IsActive());
}

struct EffectManagerBlink : EffectManagerTest {
    // Adds a rendered child under the target. Whether its material has a main texture matters to
    // the blink, and so does the order of the calls, because the first child decides.
    std::shared_ptr<engine::Material> AddChild(const std::string& _name, bool _textured) {
        engine::GameObject* child = world.host.scene().CreateGameObject(_name, target->transform());
        auto* r = child->AddComponent<engine::MeshRenderer>();
        auto mat = engine::Material::Create();
        if (_textured) mat->mainTexture = engine::Texture::Create(2, 2, "skin");
        r->SetSharedMaterial(mat);
        return mat;
    }
    // Reads the colour through the renderer, not from the material AddChild returned, so it
    // reports what the renderer currently uses. The child must exist and have a renderer; neither
    // lookup is checked.
    engine::Color Tint(const std::string& _child) {
        auto* r = target->Find(_child)->GetComponent<engine::Renderer>();
        return r->material()->GetColor("_Color");
    }
};

TEST_F(EffectManagerBlink, TintsAndRestoresNumTimes) {
    AddChild("Body", true);
    EffectManager::flashObjct(world.effects, target, 3, 0.1f);
    const engine::Color tint(0.8f, 0.5f, 0.5f, 0.7f);
    EXPECT_EQ(Tint("Body"), tint);
    // Starts at 1 because the first tint is applied inside the call, before any frame has run. The
    // loop counts colour changes, not frames, so two more tints and three restores are expected
    // within ten frames.
    int tinted = 1;
    int restored = 0;
    engine::Color last = tint;
    for (int f = 0; f < 10; ++f) {
        world.host.Step(1);
        const engine::Color now = Tint("Body");
        // Whatever is not the tint counts as restored; the check for white after the loop pins
        // down the final colour.
        if (now != last) (now == tint ? tinted : restored)++;
        last = now;
    }
    EXPECT_EQ(tinted, 3);
    EXPECT_EQ(restored, 3);
    EXPECT_EQ(last, engine::colors::white);
}

// The textured "Body" would blink on its own, but the untextured child added before it stops the
// blink for the whole target. Swapping the two AddChild calls would change the case.
TEST_F(EffectManagerBlink, UntexturedFirstChildMeansNoBlink) {
    AddChild("Plain", false);
    AddChild("Body", true);
    EffectManager::flashObjct(world.effects, target, 3, 0.1f, engine::colors::red);
    world.host.Step(1);
    EXPECT_EQ(Tint("Body"), engine::colors::white);
}

TEST_F(EffectManagerBlink, StopEndsAtTheNextRound) {
    AddChild("Body", true);
    // Far more rounds than the frames below, so only the stop can end the blinking.
    EffectManager::flashObjct(world.effects, target, 50, 0.1f, engine::colors::red);
    ASSERT_EQ(Tint("Body"), engine::colors::red);
    EffectManager::stopFlashObject(world.effects);
    // Stopping does not cut the running round short, so one interval is stepped before white is
    // expected. The 20 frames that follow would show a new tint if another round began.
    world.host.StepSeconds(0.1f);
    for (int f = 0; f < 20; ++f) {
        EXPECT_EQ(Tint("Body"), engine::colors::white) << "frame " << f << " after the round ended";
        world.host.Step(1);
    }
}

} // namespace
