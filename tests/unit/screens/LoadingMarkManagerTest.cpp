// The network-wait mark: spins while a request is in flight, hides when idle, freezes offline.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/screens/LoadingMarkManager.h"
#include "game/screens/Network.h"

namespace {

// In -180..180.
float Roll(engine::GameObject* _obj) {
    // Angles may be read back as 0..360; the remainder maps 330 to -30, so a clockwise turn
    // compares as a negative number.
    return std::remainder(_obj->transform()->localEulerAngles().z, 360.0f);
}

TEST(LoadingMarkManager, SpinsHidesAndFreezes) {
    engine::HeadlessHost host{"", 1.0f / 30.0f};
    auto scene = std::make_unique<engine::Scene>("t");
    engine::Scene::SetCurrent(scene.get());
    engine::GameObject* mark = scene->CreateGameObject("Mark");
    // Starts hidden, so the first check proves that the manager itself shows the mark.
    mark->SetActive(false);
    auto* manager = scene->CreateGameObject("LoadingMark")->AddComponent<LoadingMarkManager>();
    // Set before the first frame, since the manager finds its mark through this field.
    manager->m_loadingMark = mark;
    auto frame = [&] {
        scene->RunStarts();
        scene->RunUpdates();
    };

    Network::s_isOnline = true;
    Network::s_isNetwork = true;
    // 15 frames at 2 degrees make 30, negative because the turn is clockwise.
    for (int i = 0; i < 15; ++i)
        frame();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_NEAR(Roll(mark), -30.0f, 1e-2f) << "2 degrees clockwise per frame";

    // Only the online flag changes. The request still counts as in flight, which is why the mark
    // stays visible.
    Network::s_isOnline = false; // in flight when the client went offline
    frame();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_NEAR(Roll(mark), -30.0f, 1e-2f) << "shown, no longer spinning";

    Network::s_isOnline = true;
    Network::s_isNetwork = false;
    frame();
    EXPECT_FALSE(mark->activeSelf());
    // These flags are static and outlive the test, so it leaves them online and idle.
    Network::s_isOnline = true;
    Network::s_isNetwork = false;
}

} // namespace
