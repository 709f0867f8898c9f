// Resource preloading: the 543 paths, the two caches, the loading count, and the stand-ins that
// content/ registers for every path (sword pictures drawn from the catalogue).
#include <gtest/gtest.h>

#include <set>

#include "content/resources/ResourceStandIns.h"
#include "content/resources/SwordPicture.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/core/util/ResourceManager.h"

namespace {
using K = ResourceManager::RES_KIND;

// Filled by the setup callback of ResourceListScene when a HeadlessHost builds that scene. A
// global is needed because the callback captures nothing, so it has no fixture to write to. Read
// it only after a host was made in the same test.
ResourceManager* g_manager = nullptr;

class ResourceList : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before a host runs, because the manager's preload looks these paths up.
        content::RegisterResourceStandIns();
        engine::SceneManager::Register(
            "ResourceListScene",
            [](engine::Scene& _scene) {
                g_manager = _scene.CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
            },
            true);
    }
};

// Checks the list by totals and by single positions, so a lost, doubled or moved entry fails even
// when the size stays right.
TEST_F(ResourceList, FixedListOf543Paths) {
    const auto& list = ResourceManager::PreloadList();
    // An ASSERT, because the fixed indices below would read outside a shorter list.
    ASSERT_EQ(list.size(), 543u);
    int templates = 0, textures = 0, swords = 0;
    std::set<std::string> unique;
    for (const auto& e : list) {
        (e.kind == K::TEMPLATE ? templates : textures)++;
        // The pattern stops at the opening bracket and names no folder, so it matches both the
        // picture and the prefab of a design: 222 + 222 = 444.
        if (e.path.find("Series000/Sword_016 (") != std::string::npos) ++swords;
        unique.insert(e.path);
    }
    // 71 + 222 = 293 templates and 28 + 222 = 250 textures, together 543. The same two numbers
    // return as the cache sizes after loading.
    EXPECT_EQ(templates, 71 + 222);
    EXPECT_EQ(textures, 28 + 222);
    EXPECT_EQ(swords, 444);
    // The set drops repeats, so equal sizes prove that no path is listed twice.
    EXPECT_EQ(unique.size(), 543u);
    EXPECT_EQ(list.front().path, "Prefab/UI/ItemNode_new");
    EXPECT_EQ(list[5].path, "Texture/meat001");
    // The sword pictures fill one unbroken run: design 1 is at index 28 and design 222 at 28 + 221
    // = 249.
    EXPECT_EQ(list[28].path, "Texture/sword/Series000/Sword_016 (1)");
    EXPECT_EQ(list[249].path, "Texture/sword/Series000/Sword_016 (222)");
    EXPECT_EQ(list[254].path, "Prefab/Food/Apple");
    EXPECT_EQ(list[257].path, "Texture/item_bg");
    // 542 - 320 = 222 entries follow this one, as many as there are sword prefabs.
    EXPECT_EQ(list[320].path, "Prefab/Weapon/ColiderCube");
    EXPECT_EQ(list.back().path, "Prefab/Weapon/Series000/Sword_016 (222)");
    // Every path has a stand-in, and nothing else was registered under the sword names.
    for (const auto& e : list)
        EXPECT_TRUE(engine::Resources::Exists(e.path)) << e.path;
    // Names must match exactly: this one lacks the space before the bracket, and the next is one
    // past the last design.
    EXPECT_FALSE(engine::Resources::Exists("Prefab/Weapon/Series000/Sword_016(7)"));
    EXPECT_FALSE(engine::Resources::Exists("Texture/sword/Series000/Sword_016 (223)"));
}

// Follows the manager through its states: idle, everything in flight, everything cached. Then it
// checks that lookups read the caches and never start a load.
TEST_F(ResourceList, LoadsAllAndServesThemFromTheCaches) {
    engine::HeadlessHost host("ResourceListScene");
    ASSERT_NE(g_manager, nullptr);
    EXPECT_TRUE(g_manager->IsResLoaded()); // nothing in flight before the start step
    // One step starts the whole preload. None of the requests has finished by its end, so the
    // count is still the full 543.
    host.Step(1);
    EXPECT_EQ(g_manager->LoadingNum(), 543);
    EXPECT_FALSE(g_manager->IsResLoaded());
    // The lambda reads the global again on each check. The limit makes a stuck load fail the test
    // instead of hanging it.
    ASSERT_TRUE(host.RunUntil([] { return g_manager->IsResLoaded(); }, 30));
    EXPECT_EQ(g_manager->m_objResources.size(), 293u);
    EXPECT_EQ(g_manager->m_texResources.size(), 250u);
    for (const auto& e : ResourceManager::PreloadList()) {
        // The kind decides the type asked for, and the type decides which of the two caches is
        // searched.
        const bool loaded = e.kind == K::TEMPLATE
                                ? g_manager->GetResource<engine::Template>(e.path) != nullptr
                                : g_manager->GetResource<engine::Texture>(e.path) != nullptr;
        EXPECT_TRUE(loaded) << e.path;
    }

    EXPECT_NE(g_manager->GetResource<engine::Template>("Prefab/Weapon/Series000/Sword_016 (7)"), nullptr);
    // Without the space the key differs from the cached one, so the lookup gives null.
    EXPECT_EQ(g_manager->GetResource<engine::Template>("Prefab/Weapon/Series000/Sword_016(7)"), nullptr);
    EXPECT_EQ(g_manager->GetResource<engine::Texture>("Texture/not_in_the_list"), nullptr);
    // A template path asked for as a texture is in the other cache only.
    EXPECT_EQ(g_manager->GetResource<engine::Texture>("Prefab/UI/FloatText"), nullptr);
    // A type with no cache of its own gives null too, even for a path that is loaded.
    EXPECT_EQ(g_manager->GetResource<engine::AudioClip>("Prefab/UI/FloatText"), nullptr);
    // Still true after the failed lookups: a miss is not turned into a new load.
    EXPECT_TRUE(g_manager->IsResLoaded());
}

// A path without an asset must still finish loading. If it stayed in the count, IsResLoaded would
// never become true again.
TEST_F(ResourceList, MissingPathIsStoredWithoutAsset) {
    engine::HeadlessHost host("ResourceListScene");
    host.Step(1);
    ASSERT_TRUE(host.RunUntil([] { return g_manager->IsResLoaded(); }, 30));
    g_manager->StartCoroutine(g_manager->LoadAsync<engine::Texture>("Texture/nowhere"));
    // No step lies between the start and this check, so the request is counted as soon as the
    // coroutine starts.
    EXPECT_FALSE(g_manager->IsResLoaded());
    ASSERT_TRUE(host.RunUntil([] { return g_manager->IsResLoaded(); }, 30));
    // The key is stored with a null asset. GetResource therefore gives null both for a failed load
    // and for a path never asked for; only the cache itself tells them apart.
    EXPECT_EQ(g_manager->m_texResources.count("Texture/nowhere"), 1u);
    EXPECT_EQ(g_manager->GetResource<engine::Texture>("Texture/nowhere"), nullptr);
}

// Preloading all 543 paths paints no sword picture: a picture is painted when a host first reads
// its pixels, and it is the same picture as one painted at once.
TEST_F(ResourceList, PreloadedPicturesArePaintedOnlyWhenRead) {
    engine::HeadlessHost host("ResourceListScene");
    host.Step(1);
    ASSERT_TRUE(host.RunUntil([] { return g_manager->IsResLoaded(); }, 30));
    for (const auto& e : ResourceManager::PreloadList())
        if (e.kind == K::TEXTURE && e.path.rfind("Texture/sword/", 0) == 0) {
            // Nothing may read pixels before the IsPainted check, since reading them is what
            // paints the picture.
            const auto tex = g_manager->GetResource<engine::Texture>(e.path);
            ASSERT_NE(tex, nullptr) << e.path;
            EXPECT_FALSE(tex->IsPainted()) << e.path;
            EXPECT_EQ(tex->width(), 64) << e.path;
        }
    const auto sword = g_manager->GetResource<engine::Texture>(ResourceManager::SwordTexturePath(56));
    ASSERT_NE(sword, nullptr);
    // This comparison is the first read of the pixels of design 56, so the picture is painted here
    // and IsPainted turns true afterwards.
    EXPECT_EQ(sword->pixels(), content::DrawSwordPicture(56)->pixels());
    EXPECT_TRUE(sword->IsPainted());
}

// The picture of a design carries its catalogue colour, and forms change its outline.
TEST_F(ResourceList, SwordPicturesFollowTheCatalogue) {
    // Counts nearly opaque pixels whose RGB distance to the colour is below 0.12; alpha is left
    // out of the distance. A pixel off by 0.05 in each channel is about 0.087 away and counts, one
    // off by 0.07 is about 0.121 away and does not.
    auto countNear = [](const engine::Texture& _tex, const engine::Color& _c) {
        int n = 0;
        for (int y = 0; y < _tex.height(); ++y)
            for (int x = 0; x < _tex.width(); ++x) {
                const engine::Color p = _tex.GetPixel(x, y);
                if (p.a > 0.9f && glm::length(glm::vec3(p) - glm::vec3(_c)) < 0.12f) ++n;
            }
        return n;
    };
    // Measures the outline alone: colour is ignored and half-transparent edges count from just
    // above 0.5 alpha.
    auto opaque = [](const engine::Texture& _tex) {
        int n = 0;
        for (int y = 0; y < _tex.height(); ++y)
            for (int x = 0; x < _tex.width(); ++x)
                n += _tex.GetPixel(x, y).a > 0.5f ? 1 : 0;
        return n;
    };
    // The sample mixes colours and forms: 1 is BLUE and BIG, 56 is BLACK, 216 is SPECIAL without a
    // colour, 222 is RED and SPECIAL.
    for (int design : {1, 5, 14, 56, 216, 222}) {
        SCOPED_TRACE(design);
        const auto tex = engine::Resources::Load<engine::Texture>(ResourceManager::SwordTexturePath(design));
        ASSERT_NE(tex, nullptr);
        const Weapon::COLOR own = Weapon::GetSwordInfo(design).color;
        EXPECT_GT(countNear(*tex, content::SwordBladeColor(own)), 60);
        for (int c = 0; c < Weapon::NUM_COLOR; ++c) {
            const auto other = static_cast<Weapon::COLOR>(c);
            // Compares the blade colours, not the enum values, so two entries sharing one blade
            // colour would not fail against each other.
            if (content::SwordBladeColor(other) != content::SwordBladeColor(own)) {
                EXPECT_LT(countNear(*tex, content::SwordBladeColor(other)), 10) << "colour " << c;
            }
        }
    }
    // A BIG green design has a wider blade than a plain green one.
    const auto big = content::DrawSwordPicture(2);
    // Designs 2 and 7 are drawn directly, without the resource table, so only their shapes matter
    // here.
    const auto plain = content::DrawSwordPicture(7);
    EXPECT_GT(opaque(*big), opaque(*plain) + 100);
}

} // namespace
