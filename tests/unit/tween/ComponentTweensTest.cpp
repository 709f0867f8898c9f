/*
 * Runs tweens on UI, light, material and audio objects and checks the values they write. A test
 * builds its objects, starts tweens with the DO functions and moves time on with Frame, whose
 * argument is in seconds. The fixture makes linear the default ease, so an expected value is the
 * start plus the elapsed fraction of the way to the end. Two tests also cover tweens whose target
 * goes away while they run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct ComponentTweensTest : TweenFixture {
    void SetUp() override {
        TweenFixture::SetUp();
        Tweens::defaultEase = Ease::Linear;
    }
    GameObject* UI(const char* name) { return scene->CreateUIObject(name); }
};

// Walks the string one code point at a time. In UTF-8 only bytes below 0x80 stand alone, so a
// length of 1 at a higher byte means a character was cut.
bool IsValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = TextTyping::CodePointLength(s, i);
        if (n == 1 && static_cast<unsigned char>(s[i]) >= 0x80) return false;
        i += n;
    }
    return true;
}

TEST_F(ComponentTweensTest, FadesKeepTheColour) {
    auto* image = UI("img")->AddComponent<ui::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 0.0f};
    auto* label = UI("txt")->AddComponent<ui::Text>();
    auto* group = UI("grp")->AddComponent<ui::CanvasGroup>();
    group->alpha = 1.0f;
    DOFade(image, 1.0f, 1.0f);
    DOFade(label, 0.0f, 1.0f);
    DOFade(group, 0.0f, 1.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    EXPECT_FLOAT_EQ(label->color.a, 0.75f);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    // Overlaps the label's running fade to alpha 0. Both end within the next frame, and the
    // expected alpha of 1 means the tween started later has the last word.
    DOColor(label, {1, 0, 0, 1}, 0.5f);
    Frame(0.75f);
    EXPECT_EQ(label->color, Color(1, 0, 0, 1));
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(ComponentTweensTest, TypewriterGrowsByWholeCharacters) {
    auto* label = UI("talk")->AddComponent<ui::Text>();
    label->text = "";
    const std::string page = "ようこそ<color=#FFCC00>島</color>へ！";
    DOText(label, page, 0.7f); // seven characters, 0.1 s each
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        Frame(0.1f);
        EXPECT_TRUE(IsValidUtf8(label->text)) << label->text;
        EXPECT_EQ(TextTyping::Length(label->text, true), i + 1) << label->text;
        seen.push_back(label->text);
    }
    // The fifth visible character arrives with both its opening and closing tag, so the markup is
    // balanced although the page is unfinished.
    EXPECT_EQ(seen[4], "ようこそ<color=#FFCC00>島</color>");
    EXPECT_EQ(label->text, page);

    label->text = "";
    DOText(label, "<b>", 0.3f, false);
    Frame(0.1f);
    EXPECT_EQ(label->text, "<") << "without rich text tags type as characters";
}

TEST_F(ComponentTweensTest, SliderValueFiresItsEventAndImageFills) {
    auto* slider = UI("slider")->AddComponent<ui::Slider>();
    slider->SetMaxValue(10.0f);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    DOValue(slider, 10.0f, 1.0f, true);
    auto* ring = UI("ring")->AddComponent<ui::Image>();
    DOFillAmount(ring, 0.0f, 1.0f);
    Frames(4, 0.25f);
    // The unrounded positions are 2.5, 5, 7.5 and 10; the last argument of DOValue asks for whole
    // numbers, and these halves go up.
    EXPECT_EQ(values, (std::vector<float>{3.0f, 5.0f, 8.0f, 10.0f}));
    EXPECT_EQ(ring->fillAmount(), 0.0f);
}

TEST_F(ComponentTweensTest, LightMaterialAndVolume) {
    auto* light = scene->CreateGameObject("sun")->AddComponent<Light>();
    light->intensity = 1.9f;
    DOIntensity(light, 1.1f, 1.0f);
    DOColor(light, {1, 0.5f, 0, 1}, 1.0f);
    auto material = Material::Create();
    DOColor(material, {0, 0, 0, 1}, 1.0f);
    auto doomed = Material::Create();
    DOFade(doomed, 0.0f, 1.0f);
    auto* music = scene->CreateGameObject("bgm")->AddComponent<AudioSource>();
    DOFade(music, 0.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(light->intensity, 1.5f);
    EXPECT_FLOAT_EQ(light->color.g, 0.75f);
    EXPECT_FLOAT_EQ(material->color.r, 0.5f);
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    // The material goes away half-way through its fade, so the next Frame must end that tween
    // without a target; the count of 0 below includes it.
    doomed.reset(); // the tween only held it weakly
    Frame(0.5f);
    EXPECT_EQ(material->color, Color(0, 0, 0, 1));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(ComponentTweensTest, ComponentTweensEndWithTheirObject) {
    auto* obj = UI("popup");
    auto* image = obj->AddComponent<ui::Image>();
    bool called = false;
    // A tween that loses its object is dropped without its OnKill callback, so the flag has to
    // stay false.
    DOFade(image, 0.0f, 1.0f).OnKill([&] { called = true; });
    EXPECT_TRUE(Tweens::IsTweening(image));
    scene->Destroy(obj);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_FALSE(called);
}

} // namespace
