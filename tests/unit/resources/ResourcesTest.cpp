/*
 * Checks how registered generators and files turn into shared assets, at once through Load or some
 * frames later through LoadAsync. The fixture fills the static registry, counts texture generation
 * and collects warnings from the log. Async requests finish as the host steps its frames, so tests
 * ask first, step, and then read the request. Requests that find nothing also finish, with a null
 * asset and a warning.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Both the log sink and the texture generator hold a pointer to this fixture, so TearDown has to
// unhook them before its members die.
struct ResourcesTest : ::testing::Test {
    std::vector<std::string> warnings;
    int textureMade = 0;

    void SetUp() override {
        Resources::ClearAll();
        Log::SetSink([this](Log::Level level, std::string_view line) {
            // Other levels are dropped, so a test can compare the number of warnings exactly.
            if (level == Log::Level::Warn) warnings.emplace_back(line);
        });
        SceneManager::Register(
            "ResourcesTestScene", [](Scene&) {}, false);
        Resources::RegisterTexture("Texture/apple001", [this] {
            ++textureMade;
            return Texture::Solid(4, 4, colors::red);
        });
        Resources::RegisterAudioClip(
            "Sound/BGM/bgm_day", [] { return AudioClip::Create("", 8000, std::vector<float>(800, 0.0f)); });
        Templates::Register("Prefab/Food/Apple",
                            [](Scene& s, Transform* parent) { return s.CreateGameObject("Apple", parent); });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Resources::ClearAll();
    }
};

TEST_F(ResourcesTest, AsyncCompletesInALaterFrame) {
    HeadlessHost host("ResourcesTestScene", 0.1f);
    auto tex = Resources::LoadAsync<Texture>("Texture/apple001"); // before the first frame, like a start step
    EXPECT_FALSE(tex->isDone());
    EXPECT_EQ(tex->asset(), nullptr);
    EXPECT_EQ(tex->progress(), 0.0f);
    host.Step();
    ASSERT_TRUE(tex->isDone());
    ASSERT_NE(tex->asset(), nullptr);
    // The asset is named after the last part of its path.
    EXPECT_EQ(tex->asset()->name, "apple001");
    EXPECT_EQ(tex->progress(), 1.0f);

    // A request made during a frame is not done in that frame's later steps.
    std::shared_ptr<ResourceRequest<Template>> tmpl;
    // Starts as true so that the check below also fails if the asker's Update never ran.
    bool doneInSameFrame = true;
    struct Asker : Component {
        std::function<void()> fn;
        void Update() override {
            // Runs the function once and then drops it, so later steps don't send a second
            // request. It is cleared after the call returns, not from within it.
            if (fn) fn();
            fn = nullptr;
        }
    };
    auto* asker = host.scene().CreateGameObject("asker")->AddComponent<Asker>();
    asker->fn = [&] {
        tmpl = Resources::LoadAsync<Template>("Prefab/Food/Apple");
        doneInSameFrame = tmpl->isDone();
    };
    host.Step();
    EXPECT_FALSE(doneInSameFrame);
    EXPECT_FALSE(tmpl->isDone());
    // Made in the middle of the previous frame, the request is served in this one, the first to
    // begin after it.
    host.Step();
    ASSERT_TRUE(tmpl->isDone());
    ASSERT_NE(tmpl->asset(), nullptr);
    EXPECT_EQ(tmpl->asset()->path, "Prefab/Food/Apple");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ResourcesTest, LatencyInFramesAndNoPollingNeeded) {
    HeadlessHost host("ResourcesTestScene", 0.1f);
    Resources::SetLatencyFrames(3);
    auto clip = Resources::LoadAsync<AudioClip>("Sound/BGM/bgm_day");
    // Two of the three latency frames pass, so the request is still pending; the third completes
    // it.
    host.Step(2);
    EXPECT_EQ(Resources::pendingCount(), 1);
    host.Step();
    EXPECT_EQ(Resources::pendingCount(), 0); // completed without anyone asking
    host.Step(5);
    ASSERT_TRUE(clip->isDone());
    // 800 samples at 8000 per second last 0.1 s.
    EXPECT_NEAR(clip->asset()->length(), 0.1f, 1e-6f);
    Resources::SetLatencyFrames(0);
    // Zero is raised to one, which keeps the rule that a request never completes in the frame that
    // made it.
    EXPECT_EQ(Resources::latencyFrames(), 1);
}

TEST_F(ResourcesTest, MissingPathCompletesWithNoneAndAWarning) {
    HeadlessHost host("ResourcesTestScene", 0.1f);
    auto req = Resources::LoadAsync<Texture>("Texture/sword/Series000/Sword_016(7)"); // no blank before "("
    // The path exists, but as a texture. Lookup goes by type as well as path, so this counts as
    // missing.
    auto wrongType = Resources::LoadAsync<Template>("Texture/apple001");
    host.Step();
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->asset(), nullptr);
    EXPECT_TRUE(wrongType->isDone());
    EXPECT_EQ(wrongType->asset(), nullptr);
    // One warning for each of the two requests, counted before the direct Load below.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Sword_016(7)"), std::string::npos);
    EXPECT_EQ(Resources::Load<TextAsset>("table/none"), nullptr);
}

TEST_F(ResourcesTest, SamePathSharesOneAsset) {
    HeadlessHost host("ResourcesTestScene", 0.1f);
    auto a = Resources::LoadAsync<Texture>("Texture/apple001");
    auto b = Resources::LoadAsync<Texture>("Texture/apple001");
    host.Step();
    ASSERT_NE(a->asset(), nullptr);
    EXPECT_EQ(a->asset(), b->asset());
    EXPECT_EQ(Resources::Load<Texture>("Texture/apple001"), a->asset());
    // Two requests and one direct load ran the generator once between them.
    EXPECT_EQ(textureMade, 1);
    Resources::UnloadUnusedAssets(); // a new day: caches stay
    EXPECT_EQ(Resources::Load<Texture>("Texture/apple001"), a->asset());
    EXPECT_EQ(textureMade, 1);
}

TEST_F(ResourcesTest, RequestsCompleteAcrossASceneSwitch) {
    SceneManager::Register(
        "ResourcesTestScene2", [](Scene&) {}, false);
    HeadlessHost host("ResourcesTestScene", 0.1f);
    auto req = Resources::LoadAsync<Texture>("Texture/apple001");
    SceneManager::LoadScene("ResourcesTestScene2");
    host.Step(); // the old scene ends this frame; its input phase already completed the request
    EXPECT_TRUE(req->isDone());
    // Made after the switch, so this one is completed by a frame of the new scene.
    auto later = Resources::LoadAsync<Texture>("Texture/apple001");
    host.Step();
    EXPECT_TRUE(later->isDone());
}

TEST_F(ResourcesTest, TextFilesAreReadOnDemand) {
    const std::string file = ::testing::TempDir() + "resources_test_table.csv";
    {
        // Binary mode keeps the line ends as written on every platform, so the text can be
        // compared byte for byte, including a multi-byte UTF-8 character.
        std::ofstream out(file, std::ios::binary);
        out << "id,text\n1,\xE3\x81\x82\n";
    }
    Resources::RegisterTextFile("table/test_table", file);
    // Registering doesn't open the file. That it is absent shows only when Load tries to read it.
    Resources::RegisterTextFile("table/gone", file + ".missing");
    auto text = Resources::Load<TextAsset>("table/test_table");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "id,text\n1,\xE3\x81\x82\n");
    EXPECT_EQ(text->name, "test_table");
    // The second load returns the same object, so the text is cached after the first read.
    EXPECT_EQ(Resources::Load<TextAsset>("table/test_table"), text);
    EXPECT_EQ(Resources::Load<TextAsset>("table/gone"), nullptr);
    EXPECT_FALSE(warnings.empty());
    std::remove(file.c_str());
}

TEST_F(ResourcesTest, GeneratorThatMakesNothingGivesNone) {
    Resources::RegisterTexture("Texture/broken", [] { return std::shared_ptr<Texture>(); });
    // Exists asks only whether something is registered, and doesn't run the generator.
    EXPECT_TRUE(Resources::Exists("Texture/broken"));
    EXPECT_EQ(Resources::Load<Texture>("Texture/broken"), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
