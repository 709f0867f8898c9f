/*
 * Checks the pause flag and animator speed of a base component, and the lookup, one-time
 * initialisation and duplicate report of a singleton component. The fixture routes error-level log
 * lines into a vector, so a test can assert what was reported as well as what was returned. Each
 * test gets its own fixture, and with it its own host, scene and empty error list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/base/ObjectBase.h"
#include "game/core/base/SingletonComponent.h"
#include "support/ScopedScene.h"

namespace {

class CountingSingleton : public SingletonComponent<CountingSingleton> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

struct ComponentBaseTest : ::testing::Test {
    engine::HeadlessHost host{"", 1.0f / 30.0f};
    ScopedScene scene{"t"};
    std::vector<std::string> errors;
    void SetUp() override {
        engine::Log::SetEnabled(true);
        // The sink holds a pointer to this fixture, so TearDown must remove it before the fixture
        // and its errors vector are destroyed.
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }
};

TEST_F(ComponentBaseTest, PauseWithoutAnAnimatorOnlySetsTheFlagAndWithOneStopsIt) {
    auto* plain = scene->CreateGameObject("plain")->AddComponent<ObjectBase>();
    plain->Pause();
    plain->Pause();
    EXPECT_TRUE(plain->m_isPause);
    plain->Resume();
    EXPECT_FALSE(plain->m_isPause);

    auto* obj = scene->CreateGameObject("animated");
    auto* body = obj->AddComponent<ObjectBase>();
    body->m_animator = obj->AddComponent<engine::Animator>();
    body->Pause();
    EXPECT_EQ(body->m_animator->speed, 0.0f);
    body->Resume();
    EXPECT_EQ(body->m_animator->speed, 1.0f);
}

TEST_F(ComponentBaseTest, SingletonIsFoundOnceInitialisedOnceAndADuplicateIsOnlyReported) {
    auto* first = scene->CreateGameObject("a")->AddComponent<CountingSingleton>();
    EXPECT_EQ(CountingSingleton::Instance(), first);
    EXPECT_EQ(CountingSingleton::Instance(), first);
    // An explicit call on top of whatever the lookups above ran: the total has to stay at one
    // Init.
    first->InitIfNeeded();
    EXPECT_EQ(first->inits, 1);

    auto* second = scene->CreateGameObject("b")->AddComponent<CountingSingleton>();
    // Exactly one line also proves that the first component logged no error, and the ASSERT keeps
    // errors[0] from being read on an empty vector.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(" is duplicated"), std::string::npos);
    EXPECT_TRUE(second->gameObject()->activeSelf()) << "the duplicate keeps running";
    EXPECT_EQ(CountingSingleton::Instance(), first);
}

TEST_F(ComponentBaseTest, MissingSingletonYieldsNoneWithADeveloperLine) {
    EXPECT_EQ(CountingSingleton::Instance(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find(" is nothing"), std::string::npos);
}

} // namespace
