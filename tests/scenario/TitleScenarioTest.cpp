// The title on the real main scene: its demo island and circling camera with no head-up display of
// a run, the white fade and camera switch into one run, the screen rule of each set-up, the menu
// layers on their stack and the back key, the buttons that need the backend (refused offline), the
// terms consent, and waits on a backend that does not answer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <glm/geometric.hpp>

#include "ScreenHelpers.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "game/characters/EnemyManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"
#include "game/screens/RankingLayer.h"
#include "game/world/SkyboxManager.h"
#include "unit/net/TestHttpServer.h"

namespace {
using screens::Shown;
const std::string kMenu = "Canvas/OpeningLayer/TitleUI/Menu/";

// A reachability test that never answers, as a network that swallows the connect would.
class SilentReachability : public engine::Reachability {
public:
    void Check(Callback) override {}
    std::optional<bool> Last() const override { return std::nullopt; }
};

float YawAround(const glm::vec3& _center, const glm::vec3& _at) {
    return glm::degrees(std::atan2(_at.x - _center.x, _at.z - _center.z));
}

TEST(TitleScenario, TheDemoIslandUnderACirclingCameraAndNoHeadUpDisplay) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);
    EXPECT_FALSE(Shown(run, "Canvas/GameUI")) << "no head-up display of a run";
    EXPECT_FALSE(Shown(run, "Canvas/Joystick"));
    EXPECT_FALSE(Shown(run, "Main Camera"));
    ASSERT_TRUE(Shown(run, "TitleCamera"));
    EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{engine::Camera::main()});
    EXPECT_EQ(engine::Camera::main()->gameObject(), run.host.Find("TitleCamera"));
    for (const char* demo : {"DemoIsland", "Seagulls", "DemoAnimals"})
        EXPECT_TRUE(Shown(run, demo)) << demo;
    EXPECT_EQ(screens::TextAt(run, "Canvas/OpeningLayer/TitleUI/Logo/Name"), "DRIFTBLADE");
    EXPECT_TRUE(Shown(run, "Canvas/OpeningLayer/TouchStart"));
    EXPECT_EQ(screens::TextAt(run, "Canvas/OpeningLayer/TitleUI/Records/HighScore/Value"), "0");
    EXPECT_EQ(screens::TextAt(run, "Canvas/OpeningLayer/TitleUI/Records/Rank/Value"), "-");
    EXPECT_EQ(hub->m_audioManager->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM1));
    EXPECT_EQ(hub->m_skyBoxManager->m_nowLightIdx, 0) << "morning light";

    // The camera turns one degree a second about the island's centre, looking at it all the while.
    engine::Transform* cam = run.host.Find("TitleCamera")->transform();
    const glm::vec3 center = hub->GetOpeningLayer()->m_centerObj->transform()->position();
    const float yaw0 = YawAround(center, cam->position());
    const float dist0 = glm::distance(center, cam->position());
    const glm::vec3 look0 = glm::normalize(center - cam->position());
    const float toward0 = glm::dot(cam->forward(), look0);
    run.host.StepSeconds(10.0f);
    float turned = std::abs(YawAround(center, cam->position()) - yaw0);
    if (turned > 180.0f) turned = 360.0f - turned;
    EXPECT_NEAR(turned, 10.0f, 0.2f);
    EXPECT_NEAR(glm::distance(center, cam->position()), dist0, 0.01f);
    EXPECT_NEAR(glm::dot(cam->forward(), glm::normalize(center - cam->position())), toward0, 1e-3f);

    // The start plate pulses from its own size to 1.2 times it and back, over 4 s.
    engine::Transform* plate = run.host.Find("Canvas/OpeningLayer/TouchStart")->transform();
    float least = 10.0f, most = 0.0f;
    for (int i = 0; i < 100; ++i) {
        run.host.Step();
        least = std::min(least, plate->localScale().x);
        most = std::max(most, plate->localScale().x);
    }
    EXPECT_NEAR(least, 1.0f, 0.03f);
    EXPECT_NEAR(most, 1.2f, 0.03f);
}

TEST(TitleScenario, TheStartFadesToWhiteSwitchesCamerasAndStartsOneRun) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    screens::DevLines dev;
    run.host.Step(2);
    const float tapped = run.Now();
    ASSERT_TRUE(run.host.Tap("Canvas/OpeningLayer/TouchStart"));
    engine::GameObject* white = run.host.Find("Canvas/WhiteFade");
    auto* group = white->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(run.host.RunUntil([&] { return group->alpha >= 0.99f; }, 20));
    EXPECT_NEAR(run.Now() - tapped, 0.25f, 0.08f) << "fades in over 0.2 s";
    EXPECT_TRUE(Shown(run, "TitleCamera")) << "the switch waits under the white";
    // A second touch while it starts starts nothing more.
    ASSERT_TRUE(run.host.Tap("Canvas/OpeningLayer/TouchStart"));

    ASSERT_TRUE(run.host.RunUntil([&] { return Shown(run, "Main Camera"); }, 40));
    EXPECT_NEAR(run.Now() - tapped, 0.55f, 0.08f);
    EXPECT_FALSE(Shown(run, "TitleCamera"));
    EXPECT_TRUE(Shown(run, "Canvas/GameUI"));
    EXPECT_TRUE(Shown(run, "Canvas/Joystick"));
    EXPECT_FALSE(Shown(run, "Canvas/OpeningLayer/TitleUI"));
    EXPECT_FALSE(Shown(run, "Canvas/OpeningLayer/TouchStart"));
    EXPECT_FALSE(white->activeSelf());
    EXPECT_GT(engine::Camera::main()->transform()->position().y,
              hub->Player->transform()->position().y + 40.0f)
        << "the game camera comes down from above the player";
    EXPECT_GE(hub->m_startStep, 1);
    run.host.StepSeconds(0.5f);
    for (const char* demo : {"DemoIsland", "Seagulls", "DemoAnimals"})
        EXPECT_FALSE(Shown(run, demo)) << demo;

    int lastStep = hub->m_startStep;
    ASSERT_TRUE(run.RunToStep(13, [&] {
        EXPECT_GE(hub->m_startStep, lastStep) << "one run start, never begun again";
        lastStep = hub->m_startStep;
    }));
    EXPECT_EQ(dev.Count("開始処理中なので無視します"), 0) << "the title asked the hub once";
    EXPECT_FALSE(Shown(run, "Canvas/OpeningLayer"));
    EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
}

TEST(TitleScenario, EachSetUpFitsTheCanvasAndCapsTheResolution) {
    struct Case {
        const char* name;
        int w, h;
        float match; // 0 the width, 1 the height
        glm::ivec2 title;
        glm::ivec2 run;
    };
    const Case cases[] = {
        {.name = "750x1334", .w = 750, .h = 1334, .match = 0.0f, .title = {750, 1334}, .run = {748, 1332}},
        {.name = "9:16 is wider",
         .w = 1080,
         .h = 1920,
         .match = 1.0f,
         .title = {1080, 1920},
         .run = {749, 1332}},
        {.name = "1080x2340", .w = 1080, .h = 2340, .match = 0.0f, .title = {886, 1920}, .run = {614, 1332}},
        {.name = "1440x2560", .w = 1440, .h = 2560, .match = 1.0f, .title = {1080, 1920}, .run = {749, 1332}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        run.host.Step(2);
        OpeningScene* title = run.hub->GetOpeningLayer();
        auto* scaler = run.hub->m_mainCanvas->GetComponent<engine::ui::CanvasScaler>();
        // A first set-up on this device records its size and changes nothing.
        OpeningScene::SIZE_DEFAULT_WIDTH = 0;
        engine::Screen::SetResolution(c.w, c.h, true);
        title->Init();
        EXPECT_EQ(OpeningScene::SIZE_DEFAULT_WIDTH, c.w);
        EXPECT_EQ(OpeningScene::SIZE_DEFAULT_HEIGHT, c.h);
        EXPECT_EQ(glm::ivec2(engine::Screen::width, engine::Screen::height), glm::ivec2(c.w, c.h));
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
        // A run lowers the height to 1332 at most; the next set-up raises it to the title's.
        ASSERT_TRUE(run.StartRunFromTitle());
        EXPECT_EQ(glm::ivec2(engine::Screen::width, engine::Screen::height), c.run);
        title->Init();
        EXPECT_EQ(glm::ivec2(engine::Screen::width, engine::Screen::height), c.title);
        EXPECT_EQ(engine::Screen::preferredRefreshRate, 15);
    }
}

TEST(TitleScenario, MenuLayersOpenOnTheStackAndTheBackKeyUnwindsThem) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    OpeningScene* title = hub->GetOpeningLayer();
    engine::GameObject* dim = run.host.Find("Canvas/OpeningLayer/BlackBG");

    ASSERT_TRUE(screens::TapAndSettle(run, kMenu + "CreditButton"));
    EXPECT_EQ(title->m_openLayerIDStack, std::vector<int>{OpeningScene::ID_LAYER_CREDIT});
    EXPECT_TRUE(Shown(run, "Canvas/OpeningLayer/CreditLayer"));
    EXPECT_FLOAT_EQ(dim->GetComponent<engine::ui::Graphic>()->color.a, 0.5f);
    ASSERT_TRUE(screens::TapAndSettle(run, "Canvas/OpeningLayer/CreditLayer/CloseButton"));
    EXPECT_TRUE(title->m_openLayerIDStack.empty());
    EXPECT_FALSE(Shown(run, "Canvas/OpeningLayer/CreditLayer"));
    EXPECT_FALSE(dim->activeSelf());

    // The ranking pops in at 1.2 (its layout is laid out smaller); the back key closes it.
    ASSERT_TRUE(screens::TapAndSettle(run, kMenu + "RankingButton"));
    EXPECT_EQ(title->m_openLayerIDStack, std::vector<int>{OpeningScene::ID_LAYER_RANKING});
    EXPECT_NEAR(run.host.Find("Canvas/OpeningLayer/RankingLayer")->transform()->localScale().x, 1.2f, 1e-3f);
    run.host.PressKey(engine::KeyCode::Escape);
    run.host.StepSeconds(0.5f);
    EXPECT_TRUE(title->m_openLayerIDStack.empty());
    EXPECT_FALSE(Shown(run, "Canvas/OpeningLayer/RankingLayer"));
    EXPECT_EQ(screens::TextAt(run, "Canvas/GeneralPopup/Text"), "(no text at Canvas/GeneralPopup/Text)")
        << "a closed layer asks nothing";

    // With nothing open the back key asks to quit.
    run.host.PressKey(engine::KeyCode::Escape);
    run.host.StepSeconds(0.5f);
    EXPECT_EQ(screens::TextAt(run, "Canvas/GeneralPopup/Text"), "ゲームを終了しますか？");
    EXPECT_TRUE(title->m_openLayerIDStack.empty());
}

// The sword list from the title: on the stack as layer 0, closed by its own button, and a legend
// carved meanwhile sends the bests again when it closes.
TEST(TitleScenario, TheSwordListOpensFromTheTitleAndALegendSendsTheBests) {
    testutil::TestHttpServer stub;
    stub.SetHandler([](const testutil::RecordedRequest& _req) {
        if (_req.path.rfind("/parse/users", 0) == 0)
            return testutil::StubReply{.status = 201,
                                       .body = R"({"objectId":"user01","sessionToken":"r:stub"})"};
        return testutil::StubReply{.body = R"({"results":[],"count":0})"};
    });
    MainSceneRun run;
    engine::Settings::Set("backend_url", stub.Url("/parse"));
    engine::Settings::Set("application_id", "driftblade-dev");
    engine::Settings::Set("client_key", "stub-key");
    run.host.Step(2);
    OpeningScene* title = run.hub->GetOpeningLayer();
    ASSERT_TRUE(screens::TapAndSettle(run, kMenu + "SwordListButton"));
    EXPECT_EQ(title->m_openLayerIDStack, std::vector<int>{OpeningScene::ID_LAYER_SWORD});
    ASSERT_TRUE(Shown(run, "Canvas/WeaponListLayer"));
    EXPECT_TRUE(title->m_weaponList->m_isOpen);
    EXPECT_FALSE(title->m_weaponList->m_isShowByGameOver);
    EXPECT_FLOAT_EQ(
        run.host.Find("Canvas/OpeningLayer/BlackBG")->GetComponent<engine::ui::Graphic>()->color.a, 0.5f);

    auto rankCounts = [&stub] {
        int n = 0;
        for (const testutil::RecordedRequest& r : stub.Recorded())
            n += r.path.find("count=1") != std::string::npos ? 1 : 0;
        return n;
    };
    const int before = rankCounts();
    title->m_weaponList->m_isInputExplain = true; // as the word game leaves it after a legend
    ASSERT_TRUE(screens::TapAndSettle(run, "Canvas/WeaponListLayer/Panel/CloseButton"));
    EXPECT_TRUE(title->m_openLayerIDStack.empty());
    EXPECT_FALSE(Shown(run, "Canvas/WeaponListLayer"));
    EXPECT_FALSE(title->m_weaponList->m_isInputExplain);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rankCounts() == before && std::chrono::steady_clock::now() < giveUp) {
        run.host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(rankCounts(), before) << "the rank queries after the upload";
}

// Which buttons need the backend: offline they say so and open nothing; online they open their layer.
TEST(TitleScenario, OfflineTheOnlineButtonsRefuseAndTheOthersWork) {
    struct Button {
        const char* path;
        bool needsBackend;
        int layer; // the id its opening pushes, -1 for none
    };
    const Button buttons[] = {
        {.path = "SwordListButton", .needsBackend = false, .layer = OpeningScene::ID_LAYER_SWORD},
        {.path = "RankingButton", .needsBackend = true, .layer = OpeningScene::ID_LAYER_RANKING},
        {.path = "ShopButton", .needsBackend = true, .layer = OpeningScene::ID_LAYER_PURCHASE},
        {.path = "EnemyListButton", .needsBackend = false, .layer = -1},
        {.path = "SettingButton", .needsBackend = false, .layer = -1},
        {.path = "NoticeButton", .needsBackend = true, .layer = -1},
        {.path = "CreditButton", .needsBackend = false, .layer = OpeningScene::ID_LAYER_CREDIT},
    };
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        MainSceneRun run({.online = online});
        run.host.StepSeconds(1.0f);
        OpeningScene* title = run.hub->GetOpeningLayer();
        if (!online) {
            ASSERT_EQ(screens::OneButtonText(run), OpeningScene::TEXT_OFFLINE_NOTICE) << "the title's notice";
            EXPECT_EQ(screens::TextAt(run, "Canvas/GeneralPopup_oneBtn/Title"), "オフライン");
            ASSERT_TRUE(screens::AnswerOneButton(run));
            EXPECT_TRUE(run.hub->m_purchaseManger->IsGettedPurchaseInfo()) << "the saved wallet";
        }
        for (const Button& b : buttons) {
            SCOPED_TRACE(b.path);
            ASSERT_TRUE(screens::TapAndSettle(run, kMenu + b.path));
            const bool refused = !online && b.needsBackend;
            EXPECT_EQ(screens::OneButtonText(run), refused ? OpeningScene::TEXT_OFFLINE : "");
            const std::vector<int> pushed =
                refused || b.layer < 0 ? std::vector<int>{} : std::vector<int>{b.layer};
            EXPECT_EQ(title->m_openLayerIDStack, pushed);
            if (refused) {
                ASSERT_TRUE(screens::AnswerOneButton(run));
            }
            if (!pushed.empty()) {
                run.host.PressKey(engine::KeyCode::Escape);
                run.host.StepSeconds(0.5f);
                run.hub->Resume();
            }
            EXPECT_TRUE(title->m_openLayerIDStack.empty());
        }
    }
}

TEST(TitleScenario, TheTermsAreAskedUntilTheyAreAcceptedOnce) {
    MainSceneRun run({.termsAccepted = false});
    GameCommonManager* hub = run.hub;
    run.host.StepSeconds(0.5f);
    const std::string first = "Canvas/AgreementLayer/AgreementPopup";
    const std::string terms = "Canvas/AgreementLayer/AgreementPopup2";
    ASSERT_TRUE(Shown(run, first));
    EXPECT_EQ(screens::TextAt(run, first + "/Title"), "利用規約");
    EXPECT_FALSE(screens::TextAt(run, first + "/Text").empty());
    // Nothing under the consent takes a tap.
    ASSERT_TRUE(run.host.Tap("Canvas/OpeningLayer/TouchStart"));
    run.host.StepSeconds(1.0f);
    EXPECT_EQ(hub->m_startStep, 0);

    // Reading the terms and coming back, twice.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(screens::TapAndSettle(run, first + "/Cancel"));
        EXPECT_FALSE(Shown(run, first));
        ASSERT_TRUE(Shown(run, terms));
        EXPECT_EQ(screens::TextAt(run, terms + "/Title"), "利用規約");
        ASSERT_TRUE(screens::TapAndSettle(run, terms + "/OK"));
        EXPECT_FALSE(Shown(run, terms));
        ASSERT_TRUE(Shown(run, first));
        EXPECT_NEAR(run.host.Find(first)->transform()->localScale().x, 0.7f, 1e-3f);
    }
    EXPECT_FALSE(SaveLoad::Load<bool>(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE));

    ASSERT_TRUE(screens::TapAndSettle(run, first + "/OK"));
    EXPECT_TRUE(SaveLoad::Load<bool>(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE));
    EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::IS_FIRST_BOOT_ONECE), 1);
    EXPECT_FALSE(Shown(run, "Canvas/AgreementLayer"));
    ASSERT_TRUE(run.StartRunFromTitle());

    // The next launch does not ask again.
    run.host.app().LoadScene("MainScene");
    run.hub = GameCommonManager::GetInstance();
    run.host.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(run, "Canvas/AgreementLayer"));
}

// A backend that takes every request and never answers: each of the title's waits ends (on its own
// cap in game time, whatever the requests still hang on), the wallet comes from the save, and a run
// started meanwhile plays with it.
TEST(TitleScenario, ASilentBackendHoldsNothingUp) {
    testutil::TestHttpServer stub;
    stub.SetHandler([](const testutil::RecordedRequest&) { return testutil::StubReply{.stall = true}; });
    MainSceneRun run;
    engine::Settings::Set("backend_url", stub.Url("/parse"));
    engine::Settings::Set("application_id", "driftblade-dev");
    engine::Settings::Set("client_key", "stub-key");
    Network::s_userInfo_obj_id = "abc123";
    SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, std::string("Video=0@Purchase=0@Gem=10@Cat=3@"));
    run.host.Step(2);
    PurchaseManager& wallet = *run.hub->m_purchaseManger;
    EXPECT_FALSE(wallet.IsGettedPurchaseInfo()) << "the wallet's fetch is on its way";
    EXPECT_TRUE(Network::IsWaitingNetwork());

    // A run started before the wallet loaded releases the saved wallet's cats.
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    EXPECT_EQ(run.hub->m_enemyManager->m_noneEnemyAnimlList.size(), 3u);
    EXPECT_EQ(wallet.GetPurchaseInfo()->gem_num, 10);

    // Back on the title the ranking's upload, rank counts and page each stop waiting in turn: the
    // page comes up empty and the screen closes as usual.
    run.hub->BackToTitle();
    run.host.StepSeconds(2.0f);
    ASSERT_TRUE(screens::TapAndSettle(run, kMenu + "RankingButton"));
    RankingLayer* ranking = run.hub->GetOpeningLayer()->m_rankingLayer.Get();
    engine::RectTransform* content = ranking->m_itemNodeParent_score->rectTransform();
    ASSERT_TRUE(run.host.RunUntil([&] { return content->sizeDelta.y == RankingLayer::NODE_HEIGHT; }, 20000))
        << "the list routine reached its end";
    EXPECT_TRUE(ranking->m_addScoreNodeList.has_value() && ranking->m_addScoreNodeList->empty());
    EXPECT_EQ(screens::TextAt(run, "Canvas/OpeningLayer/RankingLayer/MyRank/MyRankText"), "-");
    ASSERT_TRUE(screens::TapAndSettle(run, "Canvas/OpeningLayer/RankingLayer/CloseButton"));
    EXPECT_TRUE(run.hub->GetOpeningLayer()->m_openLayerIDStack.empty());
}

// No answer to the online test at all: after its time-out the title plays offline.
TEST(TitleScenario, AnOnlineTestThatNeverAnswersEndsOffline) {
    MainSceneRun run;
    engine::Services::Get().reachability = std::make_shared<SilentReachability>();
    run.host.Step(2);
    EXPECT_TRUE(Network::IsCheckingOnline());
    run.host.StepSeconds(OpeningScene::ONLINE_TEST_TIMEOUT + 0.5f);
    EXPECT_EQ(Network::GetNetworkState(), Network::MODE_ONLINE::OFFLINE);
    EXPECT_TRUE(run.hub->m_purchaseManger->IsGettedPurchaseInfo());
    EXPECT_EQ(screens::OneButtonText(run), OpeningScene::TEXT_OFFLINE_NOTICE);
}

} // namespace
