// The port core reaches the hub through: it forwards while the hub that connected it lives, and reads as
// "no hub yet" before that and once the hub is destroyed, without anyone undoing the connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "game/core/base/HubLinks.h"
#include "support/ScopedScene.h"

namespace {

// The commands append their own name to calls, so a test can compare both which calls arrived and
// their order. The queries give fixed answers, apart from the canvas, which the test sets.
class RecordingPort final : public HubLinks::Port {
public:
    engine::Transform* canvas = nullptr;
    std::vector<std::string> calls;

    engine::Transform* MainCanvas() override { return canvas; }
    engine::GameObject* BlockBG(HubEnums::ID_BLOCK_BG) override { return nullptr; }
    engine::ui::Text* FlavorText() override { return nullptr; }
    engine::ui::Text* UIText() override { return nullptr; }
    engine::ui::Text* UIText2() override { return nullptr; }
    // Answers true because HubLinks reports false when there is no hub; a false here could not
    // show that the question was forwarded.
    bool IsGamePause() override { return true; }
    const Item* PlayerEquipItem() override { return nullptr; }
    void AlphaObject(engine::GameObject*) override { calls.emplace_back("AlphaObject"); }
    void OpenWordCreateLayer(ItemUIInfo*) override { calls.emplace_back("OpenWordCreateLayer"); }
    void Resume() override { calls.emplace_back("Resume"); }
    void BackToTitle() override { calls.emplace_back("BackToTitle"); }
};

struct HubLinksTest : ::testing::Test {
    engine::HeadlessHost host{"", 1.0f / 30.0f};
    ScopedScene scene{"t"};
    RecordingPort port;
};

TEST_F(HubLinksTest, ForwardsOnlyWhileTheConnectedHubLives) {
    EXPECT_FALSE(HubLinks::HasHub()) << "a new scene starts without a hub";
    EXPECT_FALSE(HubLinks::IsGamePause());
    // Without a hub this call must simply return. It leaves no entry in calls, so the list
    // compared further down begins with the Resume made after Connect.
    HubLinks::Resume();

    engine::GameObject* hub = scene->CreateGameObject("GameCommonManager");
    port.canvas = scene->CreateGameObject("Canvas")->transform();
    HubLinks::Connect(*hub, port);
    EXPECT_TRUE(HubLinks::HasHub());
    EXPECT_EQ(HubLinks::MainCanvas(), port.canvas);
    EXPECT_TRUE(HubLinks::IsGamePause());
    HubLinks::Resume();
    HubLinks::BackToTitle();
    EXPECT_EQ(port.calls, (std::vector<std::string>{"Resume", "BackToTitle"}));

    // Nothing disconnects the port, and the port object itself lives on in the fixture. The
    // answers below therefore change only because the hub object is gone once the frame has ended.
    scene->Destroy(hub);
    scene->EndOfFrame();
    EXPECT_FALSE(HubLinks::HasHub()) << "a destroyed hub is no hub";
    EXPECT_EQ(HubLinks::MainCanvas(), nullptr);
    EXPECT_FALSE(HubLinks::IsGamePause());
    HubLinks::Resume();
    EXPECT_EQ(port.calls.size(), 2u) << "nothing reaches the port of a destroyed hub";
}

} // namespace
